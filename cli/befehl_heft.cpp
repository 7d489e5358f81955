// heft --stufe NAME --anzahl K --pro-seite N [--loesungen] [--saat S] --pdf DATEI:
// a puzzle booklet as an A4 PDF file, drawn as the window prints it.

#include "cli/gemeinsam.h"
#include "generator/heft.h"
#include "generator/permutationen.h"
#include "generator/schwierigkeit.h"
#include "ui/blatt/heft.h"

#include <QDate>
#include <QGuiApplication>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{
struct THeftAufruf
{
    std::string Stufe;
    int Anzahl = 1;
    int ProSeite = 4;
    bool Loesungen = false;
    std::optional<std::uint64_t> Saat;
    std::string Pdf;
};

int Heft(const THeftAufruf& aufruf)
{
    const std::optional<TSchwierigkeitsgrad> grad = GradAusName(aufruf.Stufe);
    if (!grad) {
        return ExitAufruf; // the parser's check refuses unknown names before this
    }
    // Fonts and the PDF writer need a Qt application, but no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    int argc = 1;
    char name[] = "ziffernkunst-cli";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);

    const auto start = std::chrono::steady_clock::now();
    TZufall zufall = aufruf.Saat ? TZufall(*aufruf.Saat) : ZufallAusUhr();
    TGitterbau gitterbau;
    gitterbau.BauePermutationen();
    TSuche suche;
    THeft heft;
    heft.ProSeite = aufruf.ProSeite;
    heft.Loesungen = aufruf.Loesungen;
    heft.Jahr = QDate::currentDate().year();
    heft.Raetsel.resize(static_cast<std::size_t>(aufruf.Anzahl));
    for (THeftRaetsel& raetsel : heft.Raetsel) {
        ErzeugeHeftRaetsel(gitterbau, *grad, zufall, suche, raetsel);
    }
    QString fehler;
    if (!SchreibeHeftPdf(QString::fromStdString(aufruf.Pdf), heft, fehler)) {
        std::cerr << "Die Datei \"" << aufruf.Pdf << "\" kann nicht geschrieben werden: "
                  << fehler.toStdString() << ".\n";
        return ExitDatei;
    }
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count();
    char zusammenfassung[200];
    std::snprintf(zusammenfassung,
                  sizeof zusammenfassung,
                  "%d Rätsel (%s) auf %d Seiten, davon %d mit Lösungen, %.0f ms",
                  aufruf.Anzahl,
                  std::string(GradAngaben(*grad).Name).c_str(),
                  HeftSeiten(heft),
                  HeftLoesungsSeiten(heft),
                  ms);
    std::cerr << zusammenfassung << '\n';
    return ExitOk;
}

const TBefehlRegistrierung registrierung(45, [](CLI::App& app) -> TBefehlAusfuehren {
    auto* befehl = app.add_subcommand(
        "heft",
        "Schreibt ein Rätselheft als PDF-Datei (A4): mehrere Rätsel je Seite, jedes mit Nummer "
        "und Schwierigkeitsgrad, auf Wunsch mit allen Lösungen auf den letzten Seiten.");
    auto aufruf = std::make_shared<THeftAufruf>();
    std::vector<std::string> namen;
    for (const TGradAngaben& angaben : Schwierigkeitsgrade) {
        namen.emplace_back(angaben.Name);
    }
    befehl->add_option("--stufe", aufruf->Stufe, "Schwierigkeitsgrad")
        ->required()
        ->check(CLI::IsMember(namen, CLI::ignore_case));
    befehl->add_option("--anzahl", aufruf->Anzahl, "Anzahl der Rätsel (1 bis 100)")
        ->required()
        ->check(CLI::Range(1, 100));
    befehl->add_option("--pro-seite", aufruf->ProSeite, "Rätsel je Seite: 1, 2, 4 oder 6")
        ->required()
        ->check(CLI::IsMember({1, 2, 4, 6}));
    befehl->add_flag("--loesungen", aufruf->Loesungen, "alle Lösungen klein auf den letzten Seiten");
    befehl->add_option("--saat", aufruf->Saat, "Startwert des Zufalls (Vorgabe: die Uhr)")
        ->check(CLI::NonNegativeNumber);
    befehl->add_option("--pdf", aufruf->Pdf, "die PDF-Datei, die geschrieben wird")->required();
    return [aufruf] { return Heft(*aufruf); };
});
} // namespace
