#pragma once

// The command line's own texts in German: the help layout (labels, option types) and the
// messages for wrong calls. CLI11 words them in English; these hooks replace them.

#include <CLI/CLI.hpp>

#include <memory>
#include <string>

// Sets the German help formatter, help and version flags, the group names and the failure
// message on `app`. Call before any subcommand or option is added: they inherit these.
void SetzeDeutscheTexte(CLI::App& app, const std::string& version);

// The German one-line message for a parse error of CLI11 (without the usage text).
std::string DeutscheFehlermeldung(const CLI::App& app, const CLI::Error& fehler);

// A validator description or type as shown in the help, in German: "INT:INT in [1 - 9]" becomes
// "ZAHL 1..9", "TEXT:{a,b}" stays "TEXT:{a,b}", "UINT:NONNEGATIVE" becomes "ZAHL ab 0".
std::string DeutscherTypname(const std::string& typname);
