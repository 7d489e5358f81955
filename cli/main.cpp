// ziffernkunst-cli: batch work on puzzles with the same engine as the desktop program.

#include "cli/gemeinsam.h"

#include <algorithm>
#include <iostream>

int main(int argc, char** argv)
{
    CLI::App app{"Ziffernkunst – Sudoku auf der Kommandozeile", "ziffernkunst-cli"};
    app.require_subcommand(1);
    app.failure_message(CLI::FailureMessage::help);

    auto& befehle = Befehle();
    std::sort(befehle.begin(), befehle.end(), [](const auto& a, const auto& b) {
        return a.Reihenfolge < b.Reihenfolge;
    });
    std::vector<TBefehlAusfuehren> ausfuehren;
    std::vector<CLI::App*> unterbefehle;
    for (auto& b : befehle) {
        ausfuehren.push_back(b.Anmelden(app));
        // get_subcommands() without a filter lists only parsed ones; the filter form lists all.
        unterbefehle.push_back(app.get_subcommands(std::function<bool(CLI::App*)>{}).back());
    }

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        app.exit(e);
        return ExitAufruf;
    }
    for (std::size_t i = 0; i < unterbefehle.size(); ++i) {
        if (unterbefehle[i]->parsed()) {
            return ausfuehren[i]();
        }
    }
    std::cerr << app.help();
    return ExitAufruf;
}
