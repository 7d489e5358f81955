#include "ui/dialoge/speichern.h"

#include "ui/dialoge/speicherdatei.h"

namespace
{

// Passes every write on to the file and remembers when one did not take all its bytes. Writers
// such as the PDF and image writers do not look at what a write returns, and a write that hits
// a full disk part way through reports a short count, not an error.
class TGepruefteAusgabe : public QIODevice
{
  public:
    explicit TGepruefteAusgabe(QFileDevice& ziel) : Ziel(ziel)
    {
        QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

    bool isSequential() const override { return true; }

    bool Fehler = false;
    QString Grund;

  protected:
    qint64 readData(char*, qint64) override { return -1; }

    qint64 writeData(const char* daten, qint64 laenge) override
    {
        if (Fehler) {
            return -1;
        }
        qint64 geschrieben = 0;
        // After a short write the next one says why (out of space, say) by failing.
        while (geschrieben < laenge) {
            const qint64 teil = Ziel.write(daten + geschrieben, laenge - geschrieben);
            if (teil <= 0) {
                Fehler = true;
                Grund = Ziel.error() != QFileDevice::NoError ? Ziel.errorString()
                                                             : QStringLiteral("Schreibfehler");
                return -1;
            }
            geschrieben += teil;
        }
        return geschrieben;
    }

  private:
    QFileDevice& Ziel;
};

} // namespace

QString SpeichereDatei(const QString& pfad, const std::function<bool(QIODevice&)>& schreibe)
{
    TSpeicherDatei datei(pfad);
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return datei.errorString();
    }
    TGepruefteAusgabe ausgabe(datei);
    const bool geschrieben = schreibe(ausgabe);
    if (ausgabe.Fehler) {
        // Not committed: the destructor removes the temporary file, the target stays.
        return ausgabe.Grund;
    }
    if (!geschrieben) {
        return QStringLiteral("nicht alles geschrieben");
    }
    if (!datei.commit()) {
        return datei.errorString();
    }
    return {};
}
