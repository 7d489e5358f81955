#pragma once

// The maker's details shown by the about and author dialogs and printed in the sheet's
// signature. Change them here and nowhere else.

namespace Einstellungen
{
inline constexpr char Hersteller[] = "Das Ziffernkunst-Team";
inline constexpr char Webadresse[] = "https://ziffernkunst.example.org/";
inline constexpr char Mailadresse[] = "knobeln@ziffernkunst.example.org";
inline constexpr char Produktname[] = "Ziffernkunst";
inline constexpr char Versionstext[] = "Version 1.2.0";
// Subject line of the mail link.
inline constexpr char Mailbetreff[] = "Probieren";
// Subfolder of <prefix>/share that holds the rules text and the help file.
inline constexpr char Datenordner[] = "ziffernkunst";
} // namespace Einstellungen
