// The RTF reader of the rules text: what it shows, which formats it keeps, and that no input
// breaks it.

#include "files/rtfleser.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>
#include <ostream>
#include <string>

namespace
{

struct TTextFall
{
    const char* Name;
    const char* Rtf;
    const char* Text; // UTF-8
};

void PrintTo(const TTextFall& fall, std::ostream* aus)
{
    *aus << fall.Name;
}

std::string TestName(const testing::TestParamInfo<TTextFall>& info)
{
    std::string name = info.param.Name;
    for (char& z : name) {
        if (z == ' ') {
            z = '_';
        }
    }
    return name;
}

// clang-format off
const TTextFall Textfaelle[] = {
    {"plain text",          "{\\rtf1 Hallo Welt}",                          "Hallo Welt"},
    {"paragraphs",          "{\\rtf1 eins\\par zwei\\par drei}",            "eins\nzwei\ndrei"},
    {"empty paragraph",     "{\\rtf1 a\\par\\par b}",                       "a\n\nb"},
    {"delimiter space",     "{\\rtf1\\b fett\\b0  normal}",                  "fett normal"},
    {"file line ends",      "{\\rtf1 ein\r\nWort}",                         "einWort"},
    {"escaped symbols",     "{\\rtf1 a\\\\b\\{c\\}}",                       "a\\b{c}"},
    {"cp1252 hex escapes",  "{\\rtf1 K\\'e4stchen \\'80 \\'93x\\'94}",       "K\xC3\xA4stchen \xE2\x82\xAC \xE2\x80\x9Cx\xE2\x80\x9D"},
    {"raw cp1252 byte",     "{\\rtf1 wei\xDF}",                             "wei\xC3\x9F"},
    {"unicode skips one",   "{\\rtf1 \\u8364?a}",                           "\xE2\x82\xAC" "a"},
    {"unicode negative",    "{\\rtf1 \\u-3928?}",                           "\xEF\x82\xA8"},
    {"uc2 skips two",       "{\\rtf1\\uc2 \\u252\\'fc\\'fcx}",               "\xC3\xBC" "x"},
    {"uc0 skips none",      "{\\rtf1\\uc0 \\u252 x}",                       "\xC3\xBC" "x"},
    {"surrogate pair",      "{\\rtf1 \\u-10179?\\u-8704?}",                 "\xF0\x9F\x98\x80"},
    {"uc scoped to group",  "{\\rtf1 {\\uc3 a}\\u252?b}",                   "a\xC3\xBC" "b"},
    {"tab and quotes",      "{\\rtf1 a\\tab b\\ldblquote c\\rdblquote}",    "a\tb\xE2\x80\x9C" "c\xE2\x80\x9D"},
    {"font table skipped",  "{\\rtf1{\\fonttbl{\\f0 Arial;}}Text}",         "Text"},
    {"star destination",    "{\\rtf1{\\*\\unbekannt geheim}sichtbar}",      "sichtbar"},
    {"picture skipped",     "{\\rtf1 a{\\pict\\pngblip 89504e47{x}}b}",     "ab"},
    {"binary data skipped", "{\\rtf1 a{\\pict\\bin4 }}{x}b}",                "ab"},
    {"info skipped",        "{\\rtf1{\\info{\\title T}{\\author A}}Text}",   "Text"},
    {"unknown words",       "{\\rtf1\\foo\\bar12 x\\baz-3 y}",              "xy"},
    {"field result shown",  "{\\rtf1{\\field{\\*\\fldinst HYPERLINK x}{\\fldrslt Link}}}", "Link"},
    {"plain text file",     "Zeile eins\nZeile zwei\n",                     "Zeile eins\nZeile zwei"},
    {"plain latin1 file",   "gr\xFC\xDF",                                   "gr\xC3\xBC\xC3\x9F"},
    {"empty input",         "",                                             ""},
};

const TTextFall Kaputtfaelle[] = {
    {"unclosed groups",       "{\\rtf1 a{\\b b{\\i c",              "abc"},
    {"extra closing braces",  "{\\rtf1 a}}}}b}",                    "ab"},
    {"backslash at the end",  "{\\rtf1 a\\",                        "a"},
    {"cut hex escape",        "{\\rtf1 a\\'e",                      "a"},
    {"bad hex escape",        "{\\rtf1 a\\'zzb",                    "azzb"},
    {"huge parameter",        "{\\rtf1\\fs99999999999999999999 a}", "a"},
    {"huge bin length",       "{\\rtf1 a\\bin999999999999 xyz}",    "a"},
    {"huge uc count",         "{\\rtf1\\uc999999 \\u65 bc}",        "A"},
    {"unicode without number","{\\rtf1 \\u?x}",                     "?x"},
    {"lone low surrogate",    "{\\rtf1 \\u-9000?}",                 "\xEF\xBF\xBD"},
    {"overlong word",         "{\\rtf1 \\abcdefghijklmnopqrstuvwxyzabcdefghijklmnop x}", "x"},
    {"control bytes",         "{\\rtf1 a\x01\x02\x7f" "b}",         "a\x7f" "b"},
    {"colortbl unclosed",     "{\\rtf1{\\colortbl;\\red300\\green-5\\blue1 \\cf1 x", ""},
};
// clang-format on

class SnippetText : public testing::TestWithParam<TTextFall>
{
};

// Rule: text, escapes and destinations come out as a reader of the rules file expects.
TEST_P(SnippetText, IsReadAsWritten)
{
    EXPECT_EQ(RtfAlsText(LiesRtf(GetParam().Rtf)), GetParam().Text);
}

INSTANTIATE_TEST_SUITE_P(Snippets, SnippetText, testing::ValuesIn(Textfaelle), TestName);

class MalformedInput : public testing::TestWithParam<TTextFall>
{
};

// Rule: malformed input never crashes or hangs; what can be read is read.
TEST_P(MalformedInput, GivesADocumentWithoutCrash)
{
    EXPECT_EQ(RtfAlsText(LiesRtf(GetParam().Rtf)), GetParam().Text);
}

INSTANTIATE_TEST_SUITE_P(Malformed, MalformedInput, testing::ValuesIn(Kaputtfaelle), TestName);

// Rule: \b \i \ul \fs switch formats on and off, groups restore them, \plain resets them.
TEST(RtfFormats, FollowControlWordsAndGroups)
{
    const TRtfDokument dokument =
        LiesRtf("{\\rtf1 a{\\b b{\\i\\fs40 c}d}\\ul e\\ul0 f\\b\\i g\\plain h\\ulnone}");
    ASSERT_EQ(dokument.Absaetze.size(), std::size_t{1});
    const auto& laeufe = dokument.Absaetze[0].Laeufe;
    struct TErwartet
    {
        const char* Text;
        bool Fett;
        bool Kursiv;
        bool Unterstrichen;
        int Halbpunkte;
    };
    // clang-format off
    const TErwartet erwartet[] = {
        {"a", false, false, false, 24},
        {"b", true,  false, false, 24},
        {"c", true,  true,  false, 40},
        {"d", true,  false, false, 24},
        {"e", false, false, true,  24},
        {"f", false, false, false, 24},
        {"g", true,  true,  false, 24},
        {"h", false, false, false, 24},
    };
    // clang-format on
    ASSERT_EQ(laeufe.size(), std::size(erwartet));
    for (std::size_t i = 0; i < laeufe.size(); ++i) {
        SCOPED_TRACE(erwartet[i].Text);
        EXPECT_EQ(laeufe[i].Text, erwartet[i].Text);
        EXPECT_EQ(laeufe[i].Format.Fett, erwartet[i].Fett);
        EXPECT_EQ(laeufe[i].Format.Kursiv, erwartet[i].Kursiv);
        EXPECT_EQ(laeufe[i].Format.Unterstrichen, erwartet[i].Unterstrichen);
        EXPECT_EQ(laeufe[i].Format.Halbpunkte, erwartet[i].Halbpunkte);
    }
}

// Rule: \cfN takes entry N of \colortbl; entry 0 (empty) and indexes out of range mean the
// view's own colour.
TEST(RtfFormats, ColourTableEntriesColourTheText)
{
    const TRtfDokument dokument =
        LiesRtf("{\\rtf1{\\colortbl;\\red255\\green0\\blue0;\\red0\\green128\\blue255;}"
                "\\cf1 r\\cf2 b\\cf0 n\\cf9 x}");
    ASSERT_EQ(dokument.Absaetze.size(), std::size_t{1});
    const auto& laeufe = dokument.Absaetze[0].Laeufe;
    ASSERT_EQ(laeufe.size(), std::size_t{3});
    EXPECT_EQ(laeufe[0].Text, "r");
    EXPECT_EQ(laeufe[0].Format.Farbe, 0xFF0000);
    EXPECT_EQ(laeufe[1].Format.Farbe, 0x0080FF);
    EXPECT_EQ(laeufe[2].Text, "nx");
    EXPECT_EQ(laeufe[2].Format.Farbe, -1);
}

// Rule: \qc \qr \qj hold for the paragraph they end in; \pard goes back to the left.
TEST(RtfFormats, ParagraphAlignmentIsKept)
{
    const TRtfDokument dokument = LiesRtf("{\\rtf1\\qc Titel\\par\\pard links\\par\\qr rechts}");
    ASSERT_EQ(dokument.Absaetze.size(), std::size_t{3});
    EXPECT_EQ(dokument.Absaetze[0].Ausrichtung, TRtfAusrichtung::Mitte);
    EXPECT_EQ(dokument.Absaetze[1].Ausrichtung, TRtfAusrichtung::Links);
    EXPECT_EQ(dokument.Absaetze[2].Ausrichtung, TRtfAusrichtung::Rechts);
}

// Rule: nesting far deeper than the bound neither overflows nor loses the text behind it.
TEST(RtfNesting, DeepNestingIsBoundedAndTextAfterItSurvives)
{
    constexpr std::size_t tiefe = 100000;
    std::string rtf = "{\\rtf1 vorher";
    rtf.append(tiefe, '{');
    rtf += "tief";
    rtf.append(tiefe, '}');
    rtf += "nachher}";
    const std::string text = RtfAlsText(LiesRtf(rtf));
    EXPECT_TRUE(text.starts_with("vorher")) << text;
    EXPECT_TRUE(text.ends_with("nachher")) << text;

    // Never closed: the reader still ends, with the text before the groups.
    const std::string offen = "{\\rtf1 anfang" + std::string(tiefe, '{');
    EXPECT_EQ(RtfAlsText(LiesRtf(offen)), "anfang");
}

// Rule: however large the input, the document stays within its limits and says it was cut
// short; what fits the limits is read in full, and a UTF-8 character is never cut in two.
TEST(RtfLimits, HugeInputGivesABoundedDocumentMarkedAsCut)
{
    constexpr std::size_t groesse = 4 * 1024 * 1024;
    struct Fall
    {
        const char* Name;
        std::string Daten;
    };
    auto wiederhole = [](std::string anfang, const std::string& teil) {
        while (anfang.size() < groesse) {
            anfang += teil;
        }
        return anfang;
    };
    const Fall faelle[] = {
        {"paragraphs", wiederhole("{\\rtf1 ", "\\par")},
        {"runs", wiederhole("{\\rtf1 ", "\\b x\\b0 y")},
        {"text", wiederhole("{\\rtf1 ", "abcdefgh")},
        {"plain lines", wiederhole("", "\n")},
        {"plain text", wiederhole("", "\xC3\xA4\xC3\xB6\xC3\xBC")},
    };
    for (const Fall& f : faelle) {
        const TRtfDokument dokument = LiesRtf(f.Daten);
        EXPECT_TRUE(dokument.Gekuerzt) << f.Name;
        EXPECT_LE(dokument.Absaetze.size(), RtfMaxAbsaetze) << f.Name;
        std::size_t laeufe = 0;
        for (const TRtfAbsatz& a : dokument.Absaetze) {
            laeufe += a.Laeufe.size();
        }
        EXPECT_LE(laeufe, RtfMaxLaeufe) << f.Name;
        const std::string text = RtfAlsText(dokument);
        EXPECT_LE(text.size(), RtfMaxText + RtfMaxAbsaetze) << f.Name;
        EXPECT_GT(text.size() + dokument.Absaetze.size(), RtfMaxText / 100) << f.Name;
    }
    const std::string umlaute = RtfAlsText(LiesRtf(faelle[4].Daten));
    ASSERT_GE(umlaute.size(), 2u);
    EXPECT_EQ(umlaute.size() % 2, 0u);
    EXPECT_EQ(static_cast<unsigned char>(umlaute[umlaute.size() - 2]), 0xC3);

    const std::string normal = "{\\rtf1 " + std::string(1000, 'x') + "\\par Ende}";
    const TRtfDokument ganz = LiesRtf(normal);
    EXPECT_FALSE(ganz.Gekuerzt);
    EXPECT_EQ(RtfAlsText(ganz), std::string(1000, 'x') + "\nEnde");
}

} // namespace
