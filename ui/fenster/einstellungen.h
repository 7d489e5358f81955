#pragma once

// The maker's details shown by the about and author dialogs and printed in the sheet's
// signature. Change them here and nowhere else.

namespace Einstellungen
{
inline constexpr char Hersteller[] = "Das Ziffernkunst-Team";
// Shown as written; the link opens it over https.
inline constexpr char Webadresse[] = "www.ziffernkunst.example";
inline constexpr char Mailadresse[] = "post@ziffernkunst.example";
inline constexpr char Produktname[] = "Ziffernkunst";
inline constexpr char Versionstext[] = "Version 1.2.0";
// Subject line of the mail link.
inline constexpr char Mailbetreff[] = "Probieren";
// Subfolder of <prefix>/share that holds the rules text and the help file.
inline constexpr char Datenordner[] = "ziffernkunst";
} // namespace Einstellungen
