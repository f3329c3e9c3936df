/*
 * Runs the built meridia-cli as a child process and checks what a user gets from it: exit status,
 * standard output, standard error and the files left on disk. A typical test makes a document with
 * `new`, reads it back through `info` as JSON, or passes it to `render` or `template` and looks at
 * the outputs. The fixture supplies the scratch paths and the runs; Member, Number and String pick
 * single values out of the JSON. Throughout, status 1 stands for a value or drawing that is
 * refused, 2 for a usage mistake and 3 for a file error. The refusal tests also check that no
 * document was written. Some tests edit bytes or build a record directly, to reach states that
 * `new` does not produce.
 */
#include <fcntl.h>
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include "support/run_program.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "document/dial_data.h"
#include "document/dial_extension.h"
#include "document/sol_file.h"
#include "numeric/real6.h"
#include "support/scratch_folder.h"

extern char** environ;

namespace meridia {
namespace {

namespace fs = std::filesystem;

// These three must match the program's output byte for byte, accents and º included, because they
// are searched for in its standard error. They appear only while Run asks for the original texts,
// and the source has to stay in UTF-8 for the search to succeed.
const std::string kLatitudeMessage = "LATITUD no valida. (Latitud debe ser menor que 80º)";
const std::string kHeightMessage = "ALTURA no valida. (Debe ser un número entero)";
const std::string kCatchAllMessage = "Debe introducir un valor válido de la Anchura";

using RunResult = ProgramRun;

// GoogleTest builds a new fixture object for each test, so no test may count on a document that
// another one made; each creates its own input first.
class CliTest : public ::testing::Test {
  protected:
    std::string Path(const std::string& name) const { return (folder_ / name).string(); }

    // A file that cannot be opened gives an empty string, not a failure. Comparing two files
    // through this function therefore needs a separate check that they are not empty, or two
    // missing files would pass as equal.
    static std::string Contents(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // Runs meridia-cli with the arguments, no shell in between, in the original texts that the
    // messages here quote, whatever the locale.
    RunResult Run(std::vector<std::string> args) const {
        // The program path and language go in front of the test's own arguments, so a test that
        // passes another --lang gives that option twice, its own second. With an empty list the
        // program still gets --lang and no command.
        args.insert(args.begin(), {MERIDIA_CLI_PATH, "--lang", "original"});
        return RunProgram(std::move(args), scratch_.Path().string());
    }

    // `info` of a document, as the raw JSON text of each member.
    std::string Info(const std::string& path) const {
        // A failing status is recorded without stopping the test, and whatever was printed is
        // returned; the lookups that follow then report their own missing members.
        RunResult info = Run({"info", path});
        EXPECT_EQ(info.status, 0) << info.err;
        return info.out;
    }

    // Must stay declared before folder_, whose initializer calls scratch_.Path(). Members are
    // built in declaration order, so swapping the two would read an object that does not exist
    // yet.
    ScratchFolder scratch_{"cli"};
    const fs::path folder_ = scratch_.Path();
};

// The raw JSON of a member of the flat object that `info` prints, one member a line.
std::string Member(const std::string& json, const std::string& name) {
    // The newline, the two spaces and the closing quote tie the match to a whole member name at
    // the start of a line. "Latitude" thus does not match "LatitudeDegrees", nor the same word
    // inside a text value. A change in the indentation that `info` prints breaks every lookup
    // here.
    std::string key = "\n  \"" + name + "\": ";
    std::size_t start = json.find(key);
    if (start == std::string::npos) {
        ADD_FAILURE() << "no member " << name;
        return "";
    }
    start += key.size();
    // The value runs to the end of its line, so lists and nested objects are returned whole as
    // long as `info` keeps them on one line. The comma is then dropped; the last member of the
    // object has none.
    std::string raw = json.substr(start, json.find('\n', start) - start);
    if (!raw.empty() && raw.back() == ',') raw.pop_back();
    return raw;
}

double Number(const std::string& json, const std::string& name) {
    std::string raw = Member(json, name);
    char* end = nullptr;
    // strtod must use up the whole value, so true, a quoted text or trailing characters fail the
    // test rather than count as 0 or as a partial number. It reads a decimal point, as JSON has,
    // not the comma used in the latitude options.
    double value = std::strtod(raw.c_str(), &end);
    EXPECT_TRUE(!raw.empty() && *end == '\0') << name << " = " << raw;
    return value;
}

// A JSON string member decoded back to UTF-8 (escapes of this program's writer only).
std::string String(const std::string& json, const std::string& name) {
    std::string raw = Member(json, name);
    // The size is tested first, so front() and back() are not called on the empty string that
    // Member returns for a missing name. The loop below then runs zero times and the result is
    // empty.
    EXPECT_TRUE(raw.size() >= 2 && raw.front() == '"' && raw.back() == '"') << raw;
    std::string text;
    for (std::size_t i = 1; i + 1 < raw.size(); ++i) {
        if (raw[i] != '\\') {
            text += raw[i];
        } else if (raw[i + 1] == 'u') {
            text += static_cast<char>(std::stoi(raw.substr(i + 2, 4), nullptr, 16));
            i += 5;
        } else {
            text += raw[++i];
        }
    }
    return text;
}

TEST_F(CliTest, NewWithoutOptionsIsTheDialogsAtlanticDial) {
    RunResult made = Run({"new", Path("d.sol")});
    ASSERT_EQ(made.status, 0) << made.err;
    // The style angle of a vertical dial facing due south is 90 minus the latitude: 90 - 45.40 =
    // 44.60. The same value is checked again below in the stored record.
    EXPECT_NE(made.out.find("   44.6000"), std::string::npos) << made.out;
    EXPECT_NE(made.out.find("   32.5960"), std::string::npos) << made.out;  // the drawing's gnomon
    std::string file = Contents(Path("d.sol"));
    ASSERT_EQ(file.size(), kDialDataSize);

    std::string json = Info(Path("d.sol"));
    EXPECT_NEAR(Number(json, "LatitudeDegrees"), 45.40, 1e-9);
    EXPECT_NEAR(Number(json, "Longitude"), -7.66, 1e-9);
    // The default declination is stored as a tiny positive number, not as 0, and counts as east.
    // The tolerance of 1e-15 is there to tell the two apart; a looser one such as 1e-6 would
    // accept 0.
    EXPECT_NEAR(Number(json, "Declination"), 1e-08, 1e-15);
    EXPECT_EQ(Number(json, "DialHeight"), 100.0);
    EXPECT_EQ(Number(json, "DialWidth"), 140.0);
    EXPECT_NEAR(Number(json, "StyleAngleDegrees"), 44.60, 0.005);
    EXPECT_NEAR(Number(json, "SubstyleAngleDegrees"), 0.00, 0.005);
    // This is the stored length, and it differs from the 32.5960 printed by `new`, so the two
    // checks cannot share one number.
    EXPECT_NEAR(Number(json, "GnomonLength"), 40.745, 0.001);
    EXPECT_EQ(Member(json, "LongitudeEast"), "false");
    EXPECT_EQ(Member(json, "DeclinationEast"), "true");
    // Morning hours are stored relative to noon, so -5 is 7 o'clock: 7 - 12 = -5. The option
    // --first-hour takes the clock hour instead.
    EXPECT_EQ(Member(json, "FirstHour"), "-5");
    // The spaces at both ends belong to the stored text and must survive the trip through the file
    // and the JSON.
    EXPECT_EQ(String(json, "Place"), " In any place of the Atlantic ");

    // Every real is printed with digits enough to give back the stored value exactly.
    TDialData record;
    // Copying the bytes into a record gives typed access without an alignment or aliasing problem.
    // The size assertion above has to come first, since a shorter file would be read past its end.
    std::memcpy(&record, file.data(), sizeof record);
    // Exact equality is intended. A 6-byte real has fewer significant bits than a double, so the
    // conversion loses nothing, and a value printed with enough digits comes back as the same
    // double.
    EXPECT_EQ(Number(json, "Latitude"), double(record.Latitude));
    EXPECT_EQ(Number(json, "Longitude"), double(record.Longitude));
    EXPECT_EQ(Number(json, "StyleAngle"), double(record.StyleAngle));
    EXPECT_EQ(Number(json, "GnomonLength"), double(record.GnomonLength));
}

TEST_F(CliTest, EveryOptionReachesItsRecordField) {
    // Each option gets a value whose effect can be recognised in a field. The list also mixes the
    // two spellings, "--longitude=3,5" and option followed by value, and puts the file name last,
    // where other tests put it first.
    RunResult made = Run({"new",
                          "--latitude",
                          "40,0",
                          "--longitude=3,5",
                          "--longitude-side",
                          "E",
                          "--declination",
                          "30,0",
                          "--declination-side",
                          "W",
                          "--height",
                          "200",
                          "--width",
                          "150",
                          "--first-hour",
                          "9",
                          "--last-hour",
                          "5",
                          "--subdivisions",
                          "0",
                          "--precision",
                          "9",
                          "--month-separations",
                          "1",
                          "--hyperbolas",
                          "off",
                          "--winter-spring",
                          "off",
                          "--summer-autumn",
                          "on",
                          "--complete-lines",
                          "on",
                          "--place",
                          "A Coruña",
                          "--date",
                          "1º de mayo",
                          "--author",
                          "Muñoz \"el\" \\ tab\there",
                          "--comment",
                          "fachada sur",
                          Path("o.sol")});
    ASSERT_EQ(made.status, 0) << made.err;
    std::string json = Info(Path("o.sol"));
    EXPECT_NEAR(Number(json, "LatitudeDegrees"), 40.0, 1e-9);
    EXPECT_NEAR(Number(json, "Longitude"), 3.5, 1e-9);
    EXPECT_EQ(Member(json, "LongitudeEast"), "true");
    // East is positive and west negative, for the declination as for the longitude: "30,0" with
    // side W becomes -30, while "3,5" with side E stays 3.5. The side is also kept as a flag of
    // its own.
    EXPECT_NEAR(Number(json, "DeclinationDegrees"), -30.0, 1e-9);
    EXPECT_EQ(Member(json, "DeclinationEast"), "false");
    EXPECT_LT(Number(json, "SubstyleAngleDegrees"), 0.0);
    EXPECT_EQ(Number(json, "DialHeight"), 200.0);
    EXPECT_EQ(Number(json, "DialWidth"), 150.0);
    // The clock hour 9 is stored as 9 - 12 = -3, whereas the afternoon hour 5 in the next line is
    // stored unchanged.
    EXPECT_EQ(Member(json, "FirstHour"), "-3");
    EXPECT_EQ(Member(json, "LastHour"), "5");
    EXPECT_EQ(Member(json, "Subdivisions"), "0");
    // --precision has no member of its own name here: the setting 9 is seen as a day step of 1.
    EXPECT_EQ(Member(json, "DayStep"), "1");
    EXPECT_EQ(Member(json, "MonthDivisions"), "1");
    EXPECT_EQ(Member(json, "DrawHyperbolas"), "false");
    EXPECT_EQ(Member(json, "WinterSpring"), "false");
    EXPECT_EQ(Member(json, "SummerAutumn"), "true");
    EXPECT_EQ(Member(json, "CompleteLines"), "true");
    EXPECT_EQ(String(json, "Place"), "A Coruña");
    EXPECT_EQ(String(json, "DesignDate"), "1º de mayo");
    EXPECT_EQ(Member(json, "Author"), "\"Muñoz \\\"el\\\" \\\\ tab\\u0009here\"");
    EXPECT_EQ(String(json, "Comment"), "fachada sur");
    // The typed number is kept as two texts beside its value. "40,0" gives the degrees "40", and
    // "3,5" gives the decimals "5".
    EXPECT_EQ(String(json, "LatitudeDegText"), "40");
    EXPECT_EQ(String(json, "LongitudeDecText"), "5");
    // One byte per character in the file: "A Coruña" is 8 long.
    EXPECT_EQ(Contents(Path("o.sol"))[0x01F], 8);
}

TEST_F(CliTest, TimeAndSunOptionsAreStoredAndShown) {
    RunResult plain = Run({"new", Path("plain.sol")});
    ASSERT_EQ(plain.status, 0) << plain.err;
    std::string json = Info(Path("plain.sol"));
    EXPECT_EQ(Member(json, "TimeAndSunBlock"), "false");
    EXPECT_EQ(String(json, "UtcOffset"), "");
    EXPECT_EQ(String(json, "SunModel"), "fits");
    // Reserved bytes are shown as two hex digits each, so 210 zeros are 105 bytes. Without time or
    // sun options the whole run has to stay zero.
    EXPECT_EQ(String(json, "Reserved0F4"), std::string(210, '0'));

    RunResult made =
        Run({"new", Path("ny.sol"), "--latitude", "40,71", "--longitude", "74,1", "--utc-offset",
             "-05:00", "--summer-time", "+1", "--sun", "accurate", "--sun-year", "2027"});
    ASSERT_EQ(made.status, 0) << made.err;
    json = Info(Path("ny.sol"));
    EXPECT_EQ(Member(json, "TimeAndSunBlock"), "true");
    EXPECT_EQ(String(json, "UtcOffset"), "-05:00");
    EXPECT_EQ(String(json, "SummerTime"), "+1");
    EXPECT_EQ(String(json, "SunModel"), "accurate");
    EXPECT_EQ(Member(json, "SunStartYear"), "2027");

    struct Refused {
        std::vector<std::string> options;
        int status;
        const char* message;
    };
    // The status tells which check refuses. A malformed or out-of-range option ends with 2 and an
    // English message. +09:00 is a valid zone, but its meridian is 9 x 15 = 135 E, far from a
    // longitude of 7 W, so that pair is refused with 1 and the original text. A bad --sun-year is
    // refused even when the accurate sun is not chosen.
    const Refused refused[] = {
        // Not a zone or a year at all: a usage error of the command line.
        {{"--utc-offset", "+15:00"}, 2, "option '--utc-offset' takes an offset"},
        {{"--utc-offset", "noon"}, 2, "option '--utc-offset' takes an offset"},
        {{"--utc-offset", "+09:00", "--longitude", "7,0"}, 1, "LONGITUD no valida. (Debe"},
        {{"--sun", "accurate", "--sun-year", "1850"}, 2, "option '--sun-year' takes a whole"},
        {{"--sun-year", "1850"}, 2, "option '--sun-year' takes a whole"},
        {{"--sun", "fits", "--sun-year", "2201"}, 2, "option '--sun-year' takes a whole"},
        {{"--sun", "exact"}, 2, "option '--sun' takes fits or accurate"},
        {{"--summer-time", "+2"}, 2, "option '--summer-time' takes none or +1"},
    };
    for (const Refused& r : refused) {
        std::vector<std::string> args = {"new", Path("x.sol")};
        args.insert(args.end(), r.options.begin(), r.options.end());
        RunResult result = Run(args);
        EXPECT_EQ(result.status, r.status) << r.message;
        EXPECT_NE(result.err.find(r.message), std::string::npos) << result.err;
        // All cases share one target name, so this also relies on the earlier ones having written
        // nothing: a file left by one case makes the following ones fail too.
        EXPECT_FALSE(fs::exists(Path("x.sol")));
    }
}

// Sydney typed as -33,87 was drawn for 33.87 N: the minus is refused, and nothing written.
TEST_F(CliTest, LatitudeTypedWithAMinusIsRefused) {
    // The value begins with a minus but is still taken as the option's value, not as another
    // option. That is why the status is 1, a refused latitude, and not 2.
    RunResult run = Run({"new", Path("m.sol"), "--latitude", "-33,87"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("LATITUD no valida. (Sin signo"), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(Path("m.sol")));
}

TEST_F(CliTest, LocationsInDegreesAndMinutesAreExact) {
    // Degrees, minutes and seconds replace the DEG,DEC form here: 3d42m30sW is 3 + 42/60 + 30/3600
    // = 3.70833 degrees west. The side letter in the value needs no --longitude-side, and 1000mm
    // is 100 in the centimetres of the record.
    ASSERT_EQ(Run({"new", Path("dm.sol"), "--latitude", "40d25m", "--longitude", "3d42m30sW",
                   "--height", "1000mm"})
                  .status,
              0);
    std::string json = Info(Path("dm.sol"));
    // Exact to the precision of the record's reals (about 12 digits).
    EXPECT_NEAR(Number(json, "LatitudeDegrees"), 40 + 25 / 60.0, 1e-9);
    EXPECT_EQ(String(json, "LatitudeDegText"), "40");
    // For such input the decimals text holds the minutes and seconds with their marks, so the
    // document shows what was typed and not a rounded decimal.
    EXPECT_EQ(String(json, "LatitudeDecText"), "25'");
    EXPECT_EQ(String(json, "LongitudeDecText"), "42'30\"");
    EXPECT_EQ(Number(json, "DialHeight"), 100);
    EXPECT_LT(Number(json, "Longitude"), 0) << "W given with the minutes";
    // A southern latitude and a bare number stay usage errors.
    EXPECT_EQ(Run({"new", Path("s.sol"), "--latitude", "40d25mS"}).status, 2);
}

// The part after the comma has to be kept as text. Read as a whole number, "05" would become 5 and
// the latitude 40,05 would turn into 40.5.
TEST_F(CliTest, DecimalsKeepTheirLeadingZeros) {
    ASSERT_EQ(Run({"new", Path("z.sol"), "--latitude", "40,05", "--longitude", "3,07",
                   "--declination", "12,005"})
                  .status,
              0);
    std::string json = Info(Path("z.sol"));
    EXPECT_NEAR(Number(json, "LatitudeDegrees"), 40.05, 1e-9);
    EXPECT_NEAR(Number(json, "Longitude"), -3.07, 1e-9);
    EXPECT_NEAR(Number(json, "DeclinationDegrees"), 12.005, 1e-9);
    EXPECT_EQ(String(json, "LatitudeDecText"), "05");
    EXPECT_EQ(String(json, "DeclinationDecText"), "005");
    // Opened and saved again, the document keeps its texts and their values.
    ASSERT_EQ(
        Run({"render", Path("z.sol"), "--png", Path("z.png"), "--save", Path("z2.sol")}).status, 0);
    std::string again = Info(Path("z2.sol"));
    // The raw texts can be compared because `info` prints enough digits to identify the stored
    // real. Equal texts thus mean that loading and saving did not move the value by even its last
    // bit.
    EXPECT_EQ(Member(again, "Latitude"), Member(json, "Latitude"));
    EXPECT_EQ(String(again, "LatitudeDecText"), "05");
}

// One refused command line. The options follow `new` and a target file, and the message is
// searched for anywhere in standard error, so a case need only quote the part that identifies the
// reason.
struct RefusedCase {
    const char* situation;
    std::vector<std::string> options;
    int status;
    std::string message;  // part of the standard error
};

TEST_F(CliTest, RefusedInputWritesNothing) {
    // Limits are tried just outside the accepted range where there is one: with the default width
    // of 140, a height of 1401 gives a ratio of 1401 / 140 = 10.007, just above 10. Status 1 marks
    // dial values refused with the original texts, status 2 an option that the command line itself
    // rejects.
    const RefusedCase cases[] = {
        {"latitude too far north", {"--latitude", "81,0"}, 1, kLatitudeMessage},
        {"empty decimals", {"--latitude", "45,"}, 1, kLatitudeMessage},
        {"height with a decimal point", {"--height", "100.5"}, 1, kHeightMessage},
        {"height 0", {"--height", "0"}, 1, kCatchAllMessage},
        {"latitude 23.45 exactly", {"--latitude", "23,45"}, 1, kCatchAllMessage},
        {"ratio above 10", {"--height", "1401"}, 1, "ALTURA/ANCHURA debe ser menor de 10"},
        {"first hour past the spin edit", {"--first-hour", "13"}, 2, "from 4 to 12"},
        {"last hour below the spin edit", {"--last-hour", "-1"}, 2, "from 0 to 9"},
        {"precision below the track bar", {"--precision", "6"}, 2, "from 7 to 9"},
        {"month separations past the track bar", {"--month-separations", "5"}, 2, "from 0 to 4"},
        {"subdivisions not a number", {"--subdivisions", "two"}, 2, "--subdivisions"},
        {"check box neither on nor off", {"--hyperbolas", "yes"}, 2, "'on' or 'off'"},
        {"side neither E nor W", {"--declination-side", "N"}, 2, "'E' or 'W'"},
        {"location without a comma", {"--latitude", "45"}, 2, "DEG,DEC"},
        // "--colour" is a family's colour now: the American spelling stays unknown.
        {"unknown option", {"--color", "red"}, 2, "unknown option '--color'"},
        {"a family's colour without its family", {"--colour", "red"}, 2, "FAMILY=#RRGGBB"},
        {"a family of no name", {"--colour", "hours=#ff0000"}, 2, "FAMILY one of hour-lines"},
        {"a colour not #RRGGBB", {"--colour", "hour-lines=red"}, 2, "as #RRGGBB"},
        {"a colour of five digits", {"--colour", "motto=#12345"}, 2, "as #RRGGBB"},
        {"a line too thin", {"--line-width", "hour-lines=0.1"}, 2, "from 0.13 to 5"},
        {"a line too wide", {"--line-width", "date-lines=5.5"}, 2, "from 0.13 to 5"},
        {"a width not a number", {"--line-width", "half-hours=1mm"}, 2, "from 0.13 to 5"},
        {"a width for texts", {"--line-width", "numbers=1"}, 2, "take no line width"},
        {"an empty font", {"--number-font", ""}, 2, "the font's name is empty"},
        {"a font with a line break", {"--number-font", "Serif\nBold"}, 2, "control character"},
        {"a font too long", {"--number-font", std::string(65, 'F')}, 2, "longer than 64 bytes"},
        {"missing value", {"--place"}, 2, "'--place' needs a value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.situation);
        std::vector<std::string> args = {"new", Path("x.sol")};
        // The options go after the file name. The "missing value" case depends on this: --place
        // has to be the very last argument, or the next one would be taken as its value.
        args.insert(args.end(), c.options.begin(), c.options.end());
        RunResult run = Run(args);
        EXPECT_EQ(run.status, c.status);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_FALSE(fs::exists(Path("x.sol")));
    }
}

TEST_F(CliTest, RefusedInputKeepsAnExistingDocument) {
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before the program runs.
    std::ofstream(Path("keep.sol"), std::ios::binary) << "previous content";
    // A width that is no number ends with 1, like a height with a decimal point, while a bad
    // --subdivisions ends with 2. The old content must survive, so the target may not be opened
    // for writing before the values are accepted.
    EXPECT_EQ(Run({"new", Path("keep.sol"), "--width", "abc"}).status, 1);
    EXPECT_EQ(Contents(Path("keep.sol")), "previous content");
}

TEST_F(CliTest, UsageMistakes) {
    // In order: no command, an unknown command, `new` without a file, `new` with two files, and
    // `info` without a file.
    EXPECT_EQ(Run({}).status, 2);
    EXPECT_EQ(Run({"draw"}).status, 2);
    EXPECT_EQ(Run({"new"}).status, 2);
    EXPECT_EQ(Run({"new", Path("a.sol"), Path("b.sol")}).status, 2);
    EXPECT_EQ(Run({"info"}).status, 2);
    // --help has to succeed without the file name that the command otherwise requires, and its
    // text belongs on standard output, not on standard error.
    RunResult help = Run({"new", "--help"});
    EXPECT_EQ(help.status, 0);
    for (const char* option : {"--latitude", "--longitude-side", "--declination-side", "--height",
                               "--first-hour", "--precision", "--complete-lines", "--comment"}) {
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
    }
    EXPECT_EQ(Run({"info", "--help"}).status, 0);
}

TEST_F(CliTest, InfoOfAnUnreadableDocumentNamesItAndWhy) {
    RunResult missing = Run({"info", Path("none.sol")});
    EXPECT_EQ(missing.status, 3);
    EXPECT_NE(missing.err.find("none.sol"), std::string::npos) << missing.err;
    // Nothing may reach standard output on failure, so a program reading the JSON from a pipe does
    // not get a partial object.
    EXPECT_TRUE(missing.out.empty());

    // 463 bytes is one less than the 464-byte record, the longest file that is still too short.
    std::ofstream(Path("short.sol"), std::ios::binary) << std::string(463, '\0');
    RunResult shortFile = Run({"info", Path("short.sol")});
    EXPECT_EQ(shortFile.status, 3);
    EXPECT_NE(shortFile.err.find("short.sol"), std::string::npos) << shortFile.err;
}

TEST_F(CliTest, FileErrorsExitWithThreeAndNameTheFile) {
    ASSERT_EQ(Run({"new", Path("good.sol")}).status, 0);
    std::ofstream(Path("short.sol"), std::ios::binary) << std::string(100, '\0');
    // Both directions are covered: documents that cannot be read and outputs that cannot be
    // created. The folder "none" is not made by this test, so creating a file in it fails. The
    // message is checked for the file name alone, as the folder part changes with the scratch
    // folder.
    const struct {
        const char* situation;
        std::vector<std::string> args;
        std::string named;  // in the message
    } cases[] = {
        {"new into a missing folder", {"new", Path("none/x.sol")}, "x.sol"},
        {"render of a missing document", {"render", Path("none.sol")}, "none.sol"},
        {"render of a short document", {"render", Path("short.sol")}, "short.sol"},
        {"PNG into a missing folder",
         {"render", Path("good.sol"), "--png", Path("none/x.png")},
         "x.png"},
        {"DXF into a missing folder",
         {"render", Path("good.sol"), "--dxf", Path("none/x.dxf")},
         "x.dxf"},
        {"saved copy into a missing folder",
         {"render", Path("good.sol"), "--save", Path("none/x.sol")},
         "x.sol"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.situation);
        RunResult run = Run(c.args);
        EXPECT_EQ(run.status, 3);
        EXPECT_NE(run.err.find(c.named), std::string::npos) << run.err;
    }
}

TEST_F(CliTest, VersionAndHelpOfTheProgram) {
    RunResult version = Run({"--version"});
    EXPECT_EQ(version.status, 0);
    // Compared whole, so an extra line on standard output fails. MERIDIA_VERSION is joined to the
    // literals at compile time, and the test and the program must therefore be built with the same
    // value.
    EXPECT_EQ(version.out, "meridia-cli " MERIDIA_VERSION "\n");
    RunResult help = Run({"--help"});
    EXPECT_EQ(help.status, 0);
    // The spaces around the names match the columns of the command list, so the word "info" or
    // "new" in running text does not satisfy the check.
    for (const char* part : {"Commands:", "  info ", "  new ", "  render ", "--version",
                             "Exit status:", "  3  file error"}) {
        EXPECT_NE(help.out.find(part), std::string::npos) << part;
    }
}

TEST_F(CliTest, InfoShowsRawTextsAndReservedBytesOfAForeignDocument) {
    // Starts from a record of zeros and sets a few fields, to show that `info` prints a record
    // that `new` did not make without checking its values first.
    TDialData record{};
    record.Author.setBytes(std::string("a\x01\xBA\x81", 4));  // control, "º", unassigned 0x81
    record.Reserved0D8.bytes = {0xDE, 0xAD, 0xBE, 0xEF};
    record.DrawWidth = 640;
    record.CrossX = -11.2;
    std::ofstream(Path("f.sol"), std::ios::binary)
        .write(reinterpret_cast<const char*>(&record), sizeof record);
    std::string json = Info(Path("f.sol"));
    // Each stored byte takes a different route: 0x01 becomes an escape, 0xBA becomes º, and 0x81,
    // which has no character assigned, becomes U+0081, written C2 81 in UTF-8. No byte is dropped
    // or replaced by a question mark.
    EXPECT_EQ(Member(json, "Author"), "\"a\\u0001º\xC2\x81\"");
    EXPECT_EQ(Member(json, "Reserved0D8"), "\"deadbeef\"");
    EXPECT_EQ(Member(json, "DrawWidth"), "640");
    // Compared with the record's own value and not with -11.2, which a 6-byte real can only
    // approximate.
    EXPECT_EQ(Number(json, "CrossX"), double(record.CrossX));
    EXPECT_EQ(Number(json, "Latitude"), 0.0);
    EXPECT_EQ(Member(json, "TangentY"), "0");
    EXPECT_EQ(json.front(), '{');
    EXPECT_EQ(json.substr(json.size() - 2), "}\n");
}

TEST_F(CliTest, ADialWithNoRealSizeIsADrawingThatFailedForEveryFullSizeOutput) {
    TDialData record{};  // 0 cm by 0 cm
    std::ofstream(Path("flat.sol"), std::ios::binary)
        .write(reinterpret_cast<const char*>(&record), sizeof record);
    // These are the outputs drawn at real size. The document itself loads, so the failure is one
    // of drawing, with status 1, and not a file error with status 3.
    const std::vector<std::vector<std::string>> runs = {
        {"render", Path("flat.sol"), "--svg", Path("out.svg")},
        {"render", Path("flat.sol"), "--dxf-mm", Path("out.dxf")},
        {"template", Path("flat.sol"), Path("out.pdf")},
    };
    for (const auto& args : runs) {
        SCOPED_TRACE(args[0] + " " + args[2]);
        RunResult run = Run(args);
        EXPECT_EQ(run.status, 1) << run.err;
        EXPECT_NE(run.err.find("the dial has no real size to make (0 cm wide, 0 cm high)"),
                  std::string::npos)
            << run.err;
    }
    EXPECT_FALSE(fs::exists(Path("out.svg")));
    EXPECT_FALSE(fs::exists(Path("out.dxf")));
    EXPECT_FALSE(fs::exists(Path("out.pdf")));
}

TEST_F(CliTest, TextsADocumentCannotHoldAreNamedBeforeTheyAreStoredAsQuestionMarks) {
    RunResult made = Run({"new", Path("w.sol"), "--place", "Łódź", "--author", "Ana"});
    ASSERT_EQ(made.status, 0) << made.err;
    // Equality, not a search, shows that this is the only line: the author "Ana" can be stored and
    // must cause no warning. The command still succeeds, since the loss is only announced.
    EXPECT_EQ(made.err,
              "meridia-cli new: warning: the place (--place) has characters a .sol document "
              "cannot hold; they are stored as \"?\"\n");
    // Ł and ź have no place in the document's one-byte characters and become question marks; ó and
    // d are kept. The text keeps its length of four.
    EXPECT_EQ(String(Info(Path("w.sol")), "Place"), "?ód?");
}

TEST_F(CliTest, NewWritesTheLineFamiliesAfterTheRecordAndInfoShowsThem) {
    // The plain document uses the same defaults as the dressed one, which makes it the reference
    // for the first 464 bytes.
    RunResult plain = Run({"new", Path("plain.sol")});
    ASSERT_EQ(plain.status, 0) << plain.err;
    RunResult made = Run({"new", Path("dressed.sol"), "--italian-hours", "on", "--babylonian-hours",
                          "on", "--date-line", "11-05=Ana's birthday", "--date-line",
                          "02-29=", "--date-line", "solstices"});
    ASSERT_EQ(made.status, 0) << made.err;
    const std::string record = Contents(Path("plain.sol"));
    const std::string dressed = Contents(Path("dressed.sol"));
    // 464 is both the size of the record and the offset at which the trailer begins, so a reader
    // that takes only the record finds it unchanged.
    ASSERT_EQ(record.size(), 464u);
    // The same record, then the trailer.
    EXPECT_EQ(dressed.substr(0, 464), record);
    EXPECT_EQ(dressed.substr(464, 8), "MERIDIA+");

    std::string json = Info(Path("dressed.sol"));
    EXPECT_EQ(Member(json, "ItalianHours"), "true");
    EXPECT_EQ(Member(json, "BabylonianHours"), "true");
    // The lines keep the order of the options. An empty label is allowed, 02-29 is a valid date,
    // and the single word "solstices" adds four labelled dates, the two equinoxes among them.
    EXPECT_EQ(Member(json, "DateLines"),
              "[{\"date\": \"11-05\", \"label\": \"Ana's birthday\"}, "
              "{\"date\": \"02-29\", \"label\": \"\"}, "
              "{\"date\": \"03-20\", \"label\": \"March equinox\"}, "
              "{\"date\": \"06-21\", \"label\": \"June solstice\"}, "
              "{\"date\": \"09-22\", \"label\": \"September equinox\"}, "
              "{\"date\": \"12-21\", \"label\": \"December solstice\"}]");
    EXPECT_EQ(String(json, "LineFamiliesNote"), "");
    json = Info(Path("plain.sol"));
    EXPECT_EQ(Member(json, "ItalianHours"), "false");
    EXPECT_EQ(Member(json, "DateLines"), "[]");
}

TEST_F(CliTest, NewRefusesADateLineItCannotDrawAndWritesNothing) {
    struct Refused {
        const char* value;
        const char* message;
    };
    // The first two have the right form but name a day or month that does not exist, and the
    // message says which. The others do not have the form MM-DD=LABEL: a slash, no equals sign,
    // and a date with no digits.
    const Refused refused[] = {
        {"02-30=x", "there is no day 30 in month 2"},
        {"13-01=x", "there is no month 13"},
        {"6/21", "takes MM-DD=LABEL"},
        {"06-21x", "takes MM-DD=LABEL"},
        {"-=x", "takes MM-DD=LABEL"},
    };
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.value);
        RunResult result = Run({"new", Path("refused.sol"), "--date-line", r.value});
        EXPECT_EQ(result.status, 2);
        EXPECT_NE(result.err.find(r.message), std::string::npos) << result.err;
        EXPECT_FALSE(fs::exists(Path("refused.sol")));
    }
    RunResult onOff = Run({"new", Path("refused.sol"), "--italian-hours", "yes"});
    EXPECT_EQ(onOff.status, 2);
    std::vector<std::string> tooMany = {"new", Path("refused.sol")};
    // 33 is one more than the limit of 32. Every value is valid by itself, so the refusal can only
    // come from how many there are.
    for (int i = 0; i < 33; ++i) tooMany.insert(tooMany.end(), {"--date-line", "01-01=x"});
    RunResult many = Run(tooMany);
    EXPECT_EQ(many.status, 2);
    EXPECT_NE(many.err.find("at most 32"), std::string::npos) << many.err;
}

TEST_F(CliTest, ADamagedTrailerIsReportedAndTheRecordStillDrawn) {
    ASSERT_EQ(Run({"new", Path("dressed.sol"), "--italian-hours", "on"}).status, 0);
    std::string bytes = Contents(Path("dressed.sol"));
    // Flips one bit of the last byte, which lies in the trailer. The length and the 464-byte
    // record stay as they were, so the damage has to be detected from the trailer's content.
    bytes.back() = static_cast<char>(bytes.back() ^ 0x10);
    std::ofstream(Path("damaged.sol"), std::ios::binary) << bytes;
    // Info also requires status 0, so a damaged trailer is no error for this command. The families
    // are dropped as a whole: Italian hours were switched on, yet read as false, and the note
    // gives the reason.
    std::string json = Info(Path("damaged.sol"));
    EXPECT_EQ(Member(json, "ItalianHours"), "false");
    EXPECT_NE(String(json, "LineFamiliesNote").find("damaged"), std::string::npos);
    RunResult render = Run({"render", Path("damaged.sol"), "--png", Path("damaged.png")});
    EXPECT_EQ(render.status, 0) << render.err;
    // The drawing goes on from the record alone, and standard error carries a warning although the
    // status is 0.
    EXPECT_NE(render.err.find("warning: The line families"), std::string::npos) << render.err;
    EXPECT_TRUE(fs::exists(Path("damaged.png")));
}

TEST_F(CliTest, RenderSavesTheLineFamiliesWithTheDocument) {
    ASSERT_EQ(Run({"new", Path("dressed.sol"), "--date-line", "08-15=Feast"}).status, 0);
    RunResult render = Run(
        {"render", Path("dressed.sol"), "--save", Path("saved.sol"), "--dxf", Path("dial.dxf")});
    ASSERT_EQ(render.status, 0) << render.err;
    EXPECT_EQ(Member(Info(Path("saved.sol")), "DateLines"),
              "[{\"date\": \"08-15\", \"label\": \"Feast\"}]");
    // Looks for the name in the DXF text, which shows that the date line reached the drawing and
    // not only the saved document.
    EXPECT_NE(Contents(Path("dial.dxf")).find("DATE-LINES"), std::string::npos);
}

TEST_F(CliTest, NewKeepsTheNumeralsAndColoursAndRefusesOthers) {
    RunResult made =
        Run({"new", Path("roman.sol"), "--numerals", "roman-iiii", "--colours", "painted"});
    ASSERT_EQ(made.status, 0) << made.err;
    std::string json = Info(Path("roman.sol"));
    EXPECT_EQ(String(json, "Numerals"), "roman-iiii");
    EXPECT_EQ(String(json, "Colours"), "painted");
    EXPECT_EQ(Member(json, "NumberSizePercent"), "100");
    ASSERT_EQ(Run({"new", Path("large.sol"), "--number-size", "150"}).status, 0);
    EXPECT_EQ(Member(Info(Path("large.sol")), "NumberSizePercent"), "150");
    // Naming the default values explicitly must leave the document as if they had not been given:
    // 464 bytes, with no trailer.
    RunResult plain =
        Run({"new", Path("plain.sol"), "--numerals", "arabic", "--colours", "original"});
    ASSERT_EQ(plain.status, 0) << plain.err;
    EXPECT_EQ(Contents(Path("plain.sol")).size(), 464u);
    EXPECT_EQ(String(Info(Path("plain.sol")), "Numerals"), "arabic");
    // The first element spells out its type because a range-for over a braced list deduces the
    // element type from it; with bare braces throughout, the loop would not compile.
    for (std::vector<std::string> options : {std::vector<std::string>{"--numerals", "greek"},
                                             {"--colours", "blue"},
                                             {"--number-size", "49"}}) {
        std::vector<std::string> args = {"new", Path("refused.sol")};
        args.insert(args.end(), options.begin(), options.end());
        RunResult refused = Run(args);
        EXPECT_EQ(refused.status, 2) << options[0];
        EXPECT_NE(refused.err.find(options[0]), std::string::npos) << refused.err;
        EXPECT_FALSE(fs::exists(Path("refused.sol")));
    }
}

TEST_F(CliTest, NewKeepsEachFamilysColourAndWidthAndTheFont) {
    // half-hours gets two colours, first #1E90FF and later #00ff00, to show that the last one
    // counts. The width 0.13 is the lowest accepted value, so the limit itself is tried as valid
    // input.
    RunResult made =
        Run({"new", Path("looks.sol"), "--colours", "black", "--colour", "half-hours=#1E90FF",
             "--colour", "numbers=#800000", "--line-width", "hour-lines=1.25", "--line-width",
             "half-hours=0.13", "--colour", "half-hours=#00ff00", "--number-font", "DejaVu Serif"});
    ASSERT_EQ(made.status, 0) << made.err;
    std::string json = Info(Path("looks.sol"));
    EXPECT_EQ(String(json, "Colours"), "black");
    // The last colour given a family is its own; the others keep the preset's.
    EXPECT_EQ(Member(json, "FamilyColours"),
              "{\"half-hours\": \"#00ff00\", \"numbers\": \"#800000\"}");
    // Only families with a width of their own are listed, and the numbers are written without
    // padding: 1.25 and 0.13.
    EXPECT_EQ(Member(json, "LineWidthsMm"), "{\"hour-lines\": 1.25, \"half-hours\": 0.13}");
    EXPECT_EQ(String(json, "NumberFont"), "DejaVu Serif");
    // A document without them: no looks of its own, the record alone.
    ASSERT_EQ(Run({"new", Path("plain.sol")}).status, 0);
    std::string plain = Info(Path("plain.sol"));
    EXPECT_EQ(Member(plain, "FamilyColours"), "{}");
    EXPECT_EQ(Member(plain, "LineWidthsMm"), "{}");
    EXPECT_EQ(String(plain, "NumberFont"), "");
    EXPECT_EQ(Contents(Path("plain.sol")).size(), 464u);
}

TEST_F(CliTest, AThickStyleIsKeptDrawnAndExplainedOnTheMountingSheet) {
    RunResult made = Run({"new", Path("thick.sol"), "--style-thickness", "6.5"});
    ASSERT_EQ(made.status, 0) << made.err;
    EXPECT_EQ(Member(Info(Path("thick.sol")), "StyleThicknessMm"), "6.5");
    EXPECT_EQ(Member(Info(Path("thick.sol")), "ItalianHours"), "false");
    // The thickness takes a decimal point, so "6,5" is refused although the latitude options use a
    // comma. -1 and 101 lie outside the range, and an empty value is not read as 0.
    for (const char* refused : {"-1", "101", "6,5", "abc", ""}) {
        RunResult r = Run({"new", Path("refused.sol"), "--style-thickness", refused});
        EXPECT_EQ(r.status, 2) << refused;
        EXPECT_FALSE(fs::exists(Path("refused.sol")));
    }
    // A thickness of 0 is accepted and equals no thickness at all, so nothing is added after the
    // record.
    RunResult zero = Run({"new", Path("zero.sol"), "--style-thickness", "0"});
    ASSERT_EQ(zero.status, 0) << zero.err;
    EXPECT_EQ(Contents(Path("zero.sol")).size(), 464u);
}

TEST_F(CliTest, NewPutsAMottoOnTheDialAndRefusesOneItCannotWrite) {
    RunResult made =
        Run({"new", Path("motto.sol"), "--motto", "Carpe diem", "--motto-place", "arc"});
    ASSERT_EQ(made.status, 0) << made.err;
    std::string json = Info(Path("motto.sol"));
    EXPECT_EQ(String(json, "Motto"), "Carpe diem");
    EXPECT_EQ(String(json, "MottoPlace"), "arc");
    EXPECT_EQ(Member(json, "Zodiac"), "false");
    ASSERT_EQ(Run({"new", Path("zodiac.sol"), "--zodiac", "on"}).status, 0);
    EXPECT_EQ(Member(Info(Path("zodiac.sol")), "Zodiac"), "true");
    RunResult svg = Run({"render", Path("motto.sol"), "--svg", Path("motto.svg")});
    ASSERT_EQ(svg.status, 0) << svg.err;
    // The motto has a group of its own in the SVG, found by its id. Renaming that id breaks this
    // check, and also anything else that selects the motto by it.
    EXPECT_NE(Contents(Path("motto.svg")).find("<g id=\"motto\">"), std::string::npos);
    // A motto has to be a single line of limited length: the second case has 201 characters. All
    // three are usage errors, so the document is not created.
    for (std::vector<std::string> options : {std::vector<std::string>{"--motto", "two\nlines"},
                                             {"--motto", std::string(201, 'x')},
                                             {"--motto-place", "middle"}}) {
        std::vector<std::string> args = {"new", Path("refused.sol")};
        args.insert(args.end(), options.begin(), options.end());
        RunResult refused = Run(args);
        EXPECT_EQ(refused.status, 2) << options[1];
        EXPECT_FALSE(fs::exists(Path("refused.sol")));
    }
}

// A record with a valid zone block and a huge stored longitude, beside a latitude the dialog
// refuses (so that the record is drawn as loaded): every output is written, in its usual time,
// as the dial without a zone, and the command says so.
TEST_F(CliTest, AHugeStoredLongitudeIsDrawnWithoutItsZoneByEveryOutput) {
    // Starts from a valid document with a zone; the bytes are then changed in place, because `new`
    // would refuse such values on its command line.
    ASSERT_EQ(Run({"new", Path("d.sol"), "--utc-offset", "+01:00"}).status, 0);
    {
        // Opening with in and out together keeps the existing content, where out alone would empty
        // the file. The inner braces close the stream, so the edits are on disk before the program
        // reads them.
        std::fstream file(Path("d.sol"), std::ios::binary | std::ios::in | std::ios::out);
        // The text is stored with its length in the first byte, so the characters begin one byte
        // later. "99" replaces the two digits of the default latitude 45, and the length byte
        // therefore stays correct.
        file.seekp(0x9D + 1);
        file.write("99", 2);
        file.seekp(0x82);
        file.write("\xe4\x04\xcd\xc9\xf2\x49", 6);  // 1e30 as a 6-byte real
    }
    const std::vector<std::vector<std::string>> runs = {
        {"render", Path("d.sol"), "--png", Path("o.png"), "--dxf", Path("o.dxf"), "--pdf",
         Path("o.pdf"), "--svg", Path("o.svg"), "--dxf-mm", Path("m.dxf")},
        {"template", Path("d.sol"), Path("t.pdf")},
    };
    for (const auto& args : runs) {
        SCOPED_TRACE(args[0]);
        RunResult run = Run(args);
        EXPECT_EQ(run.status, 0) << run.err;
        // The same warning is expected from both commands, with status 0: a zone that cannot be
        // used changes the drawing but does not stop it.
        EXPECT_NE(run.err.find("the zone UTC+01:00 does not fit the document's longitude; it is "
                               "drawn without a zone"),
                  std::string::npos)
            << run.err;
    }
    // file_size throws when a file does not exist, so a missing output fails the test as surely as
    // an empty one.
    for (const char* name : {"o.png", "o.dxf", "o.pdf", "o.svg", "m.dxf", "t.pdf"})
        EXPECT_GT(fs::file_size(Path(name)), 0u) << name;
}

// A block whose zone the stored longitude does not fit (+14:00 at 7.66 W): the hour lines are
// numbered as on the dial without a zone, not -2, -1, 0, and the drawing says which.
TEST_F(CliTest, AZoneThatDoesNotFitTheLongitudeIsDrawnAsTheDialWithoutAZone) {
    ASSERT_EQ(Run({"new", Path("plain.sol")}).status, 0);
    // The record is built through the document functions because `new` refuses a zone that does
    // not fit the longitude. Reading the plain document first makes the block the only difference
    // between the two files.
    TDialData record{};
    ReadSolFile(Path("plain.sol"), record);
    // Offsets are in minutes: 840 / 60 = 14 hours, the UTC+14:00 of the message below, and 60 is
    // the extra hour of summer time. The year 0 goes with the fits model.
    StoreDialExtension(record, {true, 840, 60, SunModelKind::kFits, 0});
    WriteSolFile(Path("far.sol"), record);

    ASSERT_EQ(Run({"render", Path("plain.sol"), "--dxf", Path("plain.dxf")}).status, 0);
    RunResult far = Run({"render", Path("far.sol"), "--dxf", Path("far.dxf")});
    EXPECT_EQ(far.status, 0);
    EXPECT_NE(far.err.find("the zone UTC+14:00 does not fit the document's longitude; it is drawn "
                           "without a zone, with the clock-hour curves of Greenwich time + 1 hour"),
              std::string::npos)
        << far.err;
    // Written as a truth test so that a failure does not print two whole drawings. The bytes must
    // be equal, which also means that the warning goes to standard error and leaves no trace in
    // the DXF.
    EXPECT_TRUE(Contents(Path("plain.dxf")) == Contents(Path("far.dxf")));
}

// A name that is no UTF-8 reaches the file system byte for byte, as every input and output:
// it is never taken for the name its bytes would decode to (a\xFF.sol is not a\uFFFD.sol).
TEST_F(CliTest, FileNamesThatAreNoUtf8ReachTheirOwnFiles) {
    // This is the name that a decoder replacing bad bytes with U+FFFD would make out of a\xFF.sol.
    // If the program converted names that way, `new` would overwrite this file, so its content
    // shows whether the two were confused.
    const std::string precious = Path("a\xEF\xBF\xBD.sol");  // U+FFFD in UTF-8
    std::ofstream(precious) << "precious\n";
    // The byte 0xFF does not occur in UTF-8. The test needs a file system that accepts any bytes
    // in a name, as the usual ones on Linux do.
    const std::string document = Path("a\xFF.sol");
    RunResult made = Run({"new", document, "--place", "Madrid"});
    ASSERT_EQ(made.status, 0) << made.err;
    EXPECT_EQ(Contents(precious), "precious\n");
    ASSERT_EQ(fs::file_size(document), sizeof(TDialData));

    EXPECT_EQ(String(Info(document), "Place"), "Madrid");
    // The positions matter: the command below hands the names to its options by index, so an
    // inserted entry would shift outputs to the wrong format. 0xFE is never valid in UTF-8, and
    // 0x80 is not valid on its own.
    const std::vector<std::string> outputs = {Path("o\xFE.png"), Path("o\xFE.dxf"),
                                              Path("o\xFE.pdf"), Path("o\xFE.svg"),
                                              Path("m\xFE.dxf"), Path("s\x80.sol")};
    RunResult drawn =
        Run({"--lang", "en", "render", document, "--png", outputs[0], "--dxf", outputs[1], "--pdf",
             outputs[2], "--svg", outputs[3], "--dxf-mm", outputs[4], "--save", outputs[5]});
    EXPECT_EQ(drawn.status, 0) << drawn.err;
    RunResult made_template = Run({"template", document, Path("t\xC0.pdf")});
    EXPECT_EQ(made_template.status, 0) << made_template.err;
    for (const std::string& output : outputs) EXPECT_GT(fs::file_size(output), 0u) << output;
    EXPECT_GT(fs::file_size(Path("t\xC0.pdf")), 0u);

    // A name that does not exist is named as given, its bytes shown.
    RunResult missing = Run({"info", Path("b\xFF\n.sol")});
    EXPECT_EQ(missing.status, 3);
    EXPECT_NE(missing.err.find("No such file or directory"), std::string::npos) << missing.err;
}

// The time and sun options are options of the command line like the others: a bad value is a
// usage error (exit 2, the English message, nothing written), whatever the language and
// whether or not the accurate sun is chosen.
TEST_F(CliTest, TimeAndSunValuesAreUsageErrors) {
    struct Case {
        std::vector<std::string> options;
        const char* message;
    };
    // An empty value is given both as a separate argument and after an equals sign, and both have
    // to be refused as ''. The last case shows that the option is checked wherever it stands, and
    // that a line break in the value is printed as \n.
    const Case cases[] = {
        {{"--utc-offset", "+25:00"}, "option '--utc-offset' takes an offset from -12:00 to +14:00"},
        {{"--utc-offset", "5h"}, "as +HH:MM (+05:30, -03:00, +9), not '5h'"},
        {{"--utc-offset", ""}, "not ''"},
        {{"--utc-offset="}, "not ''"},
        {{"--sun", "accurate", "--sun-year", "1800"},
         "option '--sun-year' takes a whole number from 1900 to 2200, not '1800'"},
        {{"--sun-year", "abc"}, "option '--sun-year' takes a whole number from 1900 to 2200"},
        {{"--place", "x", "--sun-year", "20\n26"}, "not '20\\n26'"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"new", Path("t.sol")};
        args.insert(args.end(), c.options.begin(), c.options.end());
        SCOPED_TRACE(c.options.front());
        RunResult run = Run(args);
        EXPECT_EQ(run.status, 2) << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        // The first line break in the output has to be the one before "Try", so the message takes
        // exactly one line even when the value itself holds a line break.
        EXPECT_EQ(run.err.find('\n'), run.err.find("\nTry")) << "one line: " << run.err;
        EXPECT_FALSE(fs::exists(Path("t.sol")));
    }
    RunResult spanish = Run({"--lang", "es", "new", Path("t.sol"), "--utc-offset", "+25:00"});
    EXPECT_EQ(spanish.status, 2);
    // Usage errors stay in English under --lang es as well, unlike the messages for refused dial
    // values.
    EXPECT_NE(spanish.err.find("option '--utc-offset' takes"), std::string::npos) << spanish.err;
}

// Messages keep to their line: a newline or a byte that is no text in a name is shown escaped.
TEST_F(CliTest, NamesInMessagesAreQuotedOnOneLine) {
    RunResult missing = Run({"info", Path("x\ny.sol")});
    EXPECT_EQ(missing.status, 3);
    // The expected text ends with the message's own line break, so nothing may follow the reason
    // on that line.
    EXPECT_NE(missing.err.find("x\\ny.sol\": No such file or directory\n"), std::string::npos)
        << missing.err;
    RunResult unknown = Run({"new\n"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.err.find("unknown command 'new\\n'"), std::string::npos) << unknown.err;
    // A line break is shown as \n and a byte that is not text as \x and two hex digits, here \xFF,
    // so the argument can be told exactly from the message.
    RunResult extra = Run({"new", Path("a.sol"), "b\n\xFF"});
    EXPECT_EQ(extra.status, 2);
    EXPECT_NE(extra.err.find("unexpected argument 'b\\n\\xFF'"), std::string::npos) << extra.err;
}

// A size the full-size outputs cannot make says what the limit is.
TEST_F(CliTest, ADialTooLargeToMakeSaysTheLimit) {
    // `new` accepts this size; the limit belongs to the full-size outputs. 1000000 cm is exactly
    // the limit and is refused, since each side must be under it.
    ASSERT_EQ(Run({"new", Path("huge.sol"), "--height", "1000000", "--width", "1000000"}).status,
              0);
    for (const char* option : {"--svg", "--dxf-mm"}) {
        RunResult run = Run({"render", Path("huge.sol"), option, Path("out")});
        EXPECT_EQ(run.status, 1) << option;
        EXPECT_NE(run.err.find("the dial is too large to make at 1:1 (1000000 cm wide, 1000000 cm "
                               "high): each side must be under 1000000 cm (10 km)"),
                  std::string::npos)
            << run.err;
    }
    RunResult plate = Run({"template", Path("huge.sol"), Path("t.pdf"), "--overlap", "100"});
    EXPECT_NE(plate.err.find("of an A4 sheet"), std::string::npos) << plate.err;
}

// A single page of 1600 x 1600 cm would be about 45,400 pt a side; no page of the template may
// pass the 14,400 units (200 inches) that many PDF readers and plotters accept, and the command
// says how it split the page.
TEST_F(CliTest, ASinglePageTooLargeForReadersIsSplitAndSaysSo) {
    // 1600 cm is 1600 / 2.54 x 72 = 45354 pt before margins. At 14400 pt a page, that needs at
    // least four pages each way.
    ASSERT_EQ(Run({"new", Path("wall.sol"), "--height", "1600", "--width", "1600"}).status, 0);
    RunResult made = Run({"template", Path("wall.sol"), Path("t.pdf"), "--single-page"});
    ASSERT_EQ(made.status, 0) << made.err;
    EXPECT_NE(made.err.find("beyond the 200 inches (5080 mm) a side"), std::string::npos)
        << made.err;
    std::string sizes;
    {
        // Reads the page sizes back with pdfinfo, one line per page, so pdfinfo and grep must be
        // installed. The path goes through a shell in single quotes and must not contain one
        // itself. Without -l only one page would be listed.
        FILE* pipe = ::popen(
            ("pdfinfo -f 1 -l 100 '" + Path("t.pdf") + "' | grep '^Page .*size:'").c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        char line[256];
        while (std::fgets(line, sizeof line, pipe) != nullptr) sizes += line;
        ::pclose(pipe);
    }
    int pages = 0;
    // Starts each search one character past the last match; searching from the match itself would
    // find it again without end.
    for (std::size_t at = sizes.find("size:"); at != std::string::npos;
         at = sizes.find("size:", at + 1)) {
        double w = 0, h = 0;
        ASSERT_EQ(std::sscanf(sizes.c_str() + at, "size: %lf x %lf", &w, &h), 2) << sizes;
        EXPECT_LE(w, 14400.0) << sizes;
        EXPECT_LE(h, 14400.0) << sizes;
        ++pages;
    }
    // More than one page proves the split. It also catches an empty listing, for example when
    // pdfinfo is not installed, which would skip the loop and its limits entirely.
    EXPECT_GT(pages, 1) << sizes;
}

// Every output twice from the same document, in two runs a second apart: the same bytes (no
// clock time, no memory left unwritten, no order that changes from one process to the next).
TEST_F(CliTest, EveryOutputIsTheSameBytesTwice) {
    // Uses a zone and the accurate sun with a fixed year, so these parts of the drawing take part
    // in the comparison and the year is not left to a default.
    ASSERT_EQ(Run({"new", Path("d.sol"), "--latitude", "40,71", "--longitude", "74,1",
                   "--utc-offset", "-05:00", "--sun", "accurate", "--sun-year", "2027", "--height",
                   "120", "--width", "150"})
                  .status,
              0);
    // The endings that the loop below gives its files. An output added there is compared only if
    // its ending is listed here too.
    const std::vector<std::string> kinds = {
        "png", "dxf", "pdf", "svg", "mm.dxf", "sol", "template.pdf", "one-page.pdf", "new.sol"};
    for (const char* run : {"1", "2"}) {
        // Puts the number of the round in front, so the rounds write 1.png and 2.png and neither
        // overwrites the other.
        auto out = [&](const std::string& kind) { return Path(std::string(run) + "." + kind); };
        RunResult drawn =
            Run({"render", Path("d.sol"), "--png", out("png"), "--dxf", out("dxf"), "--pdf",
                 out("pdf"), "--svg", out("svg"), "--dxf-mm", out("mm.dxf"), "--save", out("sol")});
        ASSERT_EQ(drawn.status, 0) << drawn.err;
        ASSERT_EQ(Run({"template", Path("d.sol"), out("template.pdf")}).status, 0);
        ASSERT_EQ(Run({"template", Path("d.sol"), out("one-page.pdf"), "--single-page"}).status, 0);
        ASSERT_EQ(Run({"new", out("new.sol"), "--sun", "accurate", "--sun-year", "2030"}).status,
                  0);
        // Waits 1.1 seconds after the first round only, so a time stamp with a resolution of one
        // second would differ between the rounds and be noticed.
        if (run[0] == '1') ::usleep(1100 * 1000);  // past a second of the clock
    }
    for (const std::string& kind : kinds) {
        const std::string first = Contents(Path("1." + kind)), second = Contents(Path("2." + kind));
        // Contents returns an empty string for a missing file, and without this check an output
        // absent from both rounds would pass as equal.
        EXPECT_FALSE(first.empty()) << kind;
        EXPECT_TRUE(first == second) << kind << " differs between two runs";
    }
}

TEST_F(CliTest, PlaneOptionsAreStoredAndShown) {
    ASSERT_EQ(Run({"new", Path("plain.sol")}).status, 0);
    std::string json = Info(Path("plain.sol"));
    // A document made without plane options has no such block and reads as northern, so the side
    // has a meaning even when it is not stored.
    EXPECT_EQ(Member(json, "PlaneBlock"), "false");
    EXPECT_EQ(String(json, "LatitudeSide"), "N");

    // The zone suits the place: 151.2 / 15 = 10.08 hours ahead of Greenwich, near +10:00. A
    // declination of 150 goes beyond a quarter turn, and the negative reclination is taken as a
    // value although it starts with a minus.
    RunResult made = Run({"new",
                          Path("sydney.sol"),
                          "--latitude",
                          "33,87",
                          "--latitude-side",
                          "S",
                          "--longitude",
                          "151,2",
                          "--longitude-side",
                          "E",
                          "--utc-offset",
                          "+10:00",
                          "--declination",
                          "150,0",
                          "--reclination",
                          "-12.5",
                          "--nodus-height",
                          "80",
                          "--sunlit-only",
                          "on"});
    ASSERT_EQ(made.status, 0) << made.err;
    json = Info(Path("sydney.sol"));
    EXPECT_EQ(Member(json, "PlaneBlock"), "true");
    EXPECT_EQ(String(json, "LatitudeSide"), "S");
    // The latitude stays positive in the south; the hemisphere is carried by LatitudeSide alone.
    // Code that uses the number without the side would place Sydney in the north.
    EXPECT_NEAR(Number(json, "LatitudeDegrees"), 33.87, 1e-9);
    EXPECT_NEAR(Number(json, "DeclinationDegrees"), 150, 1e-9);
    EXPECT_NEAR(Number(json, "Reclination"), -12.5, 1e-12);
    EXPECT_NEAR(Number(json, "NodusHeightMm"), 80, 1e-12);
    EXPECT_EQ(Member(json, "SunlitOnly"), "true");

    // The statuses divide as in the other refusals: 1 for values that are well formed but cannot
    // make a dial, 2 for a word that the option does not know. Giving side S does not make a minus
    // in the latitude acceptable. A reclination of -90 is refused not for its size but because at
    // 40 N the sun never reaches that face.
    const RefusedCase refused[] = {
        {"a minus in the latitude",
         {"--latitude", "-33,0", "--latitude-side", "S"},
         1,
         "LATITUD no valida. (Entre 0º y 80º, sin signo"},
        {"reclination past 90", {"--reclination", "90,5"}, 1, "RECLINACION no valida."},
        {"declination over 180",
         {"--declination", "181,0", "--reclination", "0"},
         1,
         "DECLINACION no valida. (Entre 0º y 180º"},
        {"nodus height 0", {"--nodus-height", "0"}, 1, "ALTURA DEL NODO no valida."},
        {"a face the sun never reaches",
         {"--latitude", "40,0", "--reclination", "-90"},
         1,
         "El sol nunca ilumina esta cara"},
        {"hemisphere neither N nor S",
         {"--latitude-side", "E"},
         2,
         "option '--latitude-side' takes N or S"},
        {"sunlit-only neither on nor off", {"--sunlit-only", "yes"}, 2, "'on' or 'off'"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.situation);
        std::vector<std::string> args = {"new", Path("x.sol")};
        args.insert(args.end(), c.options.begin(), c.options.end());
        RunResult run = Run(args);
        EXPECT_EQ(run.status, c.status);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_FALSE(fs::exists(Path("x.sol")));
    }
}

}  // namespace
}  // namespace meridia
