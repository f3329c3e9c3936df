// meridia-cli verify and read-dial end to end: exit statuses, the JSON keys, what the text says.
#include <fcntl.h>
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include "support/run_program.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace meridia {
namespace {

namespace fs = std::filesystem;

using Ran = ProgramRun;

class VerifyCliTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("meridia-verify-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }
    std::string Path(const std::string& name) const { return (folder_ / name).string(); }

    // meridia-cli with the arguments, no shell in between, in the original texts.
    Ran Run(std::vector<std::string> args) const {
        args.insert(args.begin(), {MERIDIA_CLI_PATH, "--lang", "original"});
        return RunProgram(std::move(args), folder_.string());
    }

    // A new document of the options; its path.
    std::string New(const std::string& name, std::vector<std::string> options) {
        std::string path = Path(name + ".sol");
        options.insert(options.begin(), {"new", path});
        EXPECT_EQ(Run(options).status, 0);
        return path;
    }

    fs::path folder_;
};

// The members of the JSON object's first level, one a line as verify writes them.
std::set<std::string> TopLevelKeys(const std::string& json) {
    std::set<std::string> keys;
    std::regex member(R"(^  \"([a-z_]+)\": )");
    std::istringstream lines(json);
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (std::regex_search(line, m, member)) keys.insert(m[1]);
    }
    return keys;
}

TEST_F(VerifyCliTest, AnOrdinaryDialPassesWithTheIssuesKeys) {
    std::string dial = New("south", {"--latitude", "40,0", "--declination", "10,0"});
    Ran text = Run({"verify", dial});
    EXPECT_EQ(text.status, 0) << text.out << text.err;
    EXPECT_NE(text.out.find("Checked: hour lines 0.0000\u00b0"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("min per degree of wall declination"), std::string::npos);
    EXPECT_NE(text.out.find("Pass"), std::string::npos);

    Ran json = Run({"verify", dial, "--json"});
    EXPECT_EQ(json.status, 0);
    EXPECT_EQ(TopLevelKeys(json.out),
              (std::set<std::string>{"hour_lines_deg", "date_curves_deg", "clock_hour_curves_min",
                                     "worst_mm", "never_sunlit", "budget", "pass"}));
    EXPECT_NE(json.out.find("\"pass\": true"), std::string::npos);
    for (const char* key : {"min_per_deg_declination", "min_per_deg_gnomon", "min_per_mm_nodus"})
        EXPECT_NE(json.out.find(std::string("\"") + key + "\": "), std::string::npos) << key;
}

// A shell pipeline (`verify --json | jq`) gets the whole report, as a file does.
TEST_F(VerifyCliTest, TheJsonReportComesWholeThroughAPipe) {
    std::string dial = New("south", {"--latitude", "40,0", "--declination", "10,0"});
    Ran toFile = Run({"verify", dial, "--json"});
    std::vector<std::string> args = {MERIDIA_CLI_PATH, "--lang", "original",
                                     "verify",         dial,     "--json"};
    Ran piped = RunProgram(args, folder_.string(), StandardOutput::Pipe);
    EXPECT_EQ(piped.status, 0) << piped.err;
    EXPECT_EQ(piped.out, toFile.out);
    EXPECT_NE(piped.out.find("\"pass\": true\n}\n"), std::string::npos) << piped.out;
}

// Clock-hour curves along a date curve's asymptote, where a step along the curve's tangent
// would stray minutes from the hour, are the shadow's own.
TEST_F(VerifyCliTest, CurvesAlongAnAsymptotePass) {
    std::string dial =
        New("west", {"--latitude", "24,0", "--declination", "60,0", "--declination-side", "W",
                     "--first-hour", "4", "--last-hour", "9"});
    Ran json = Run({"verify", dial, "--json"});
    EXPECT_EQ(json.status, 0) << json.out;
    EXPECT_NE(json.out.find("\"pass\": true"), std::string::npos);
    Ran text = Run({"verify", dial});
    EXPECT_EQ(text.status, 0);
    EXPECT_NE(text.out.find("Pass"), std::string::npos) << text.out;
}

// The document's line families reach the commands that read it: geometry writes their strokes
// and the thick plate, verify checks the drawing with them (each half through its plate edge).
TEST_F(VerifyCliTest, GeometryAndVerifyTakeTheDocumentsLineFamilies) {
    std::string dial =
        New("families", {"--latitude", "40,0", "--italian-hours", "on", "--date-line",
                         "12-25=Christmas", "--style-thickness", "8"});
    Ran geometry = Run({"geometry", dial, "--json"});
    EXPECT_EQ(geometry.status, 0) << geometry.err;
    EXPECT_NE(geometry.out.find("\"kind\": \"italian-hour\""), std::string::npos);
    EXPECT_NE(geometry.out.find("\"date\": \"12-25\", \"label\": \"Christmas\""),
              std::string::npos);
    EXPECT_NE(geometry.out.find("\"thickness\": 8"), std::string::npos);
    Ran verify = Run({"verify", dial});
    EXPECT_EQ(verify.status, 0) << verify.out;
}

// The thick plate's morning foot is the edge on the side of the morning lines, on a southern
// wall and a horizontal dial as on the original wall (each with its substyle vertical on the
// sheet, so the side is the side in x).
TEST_F(VerifyCliTest, TheMorningFootStandsOnTheSideOfTheMorningLines) {
    struct Case {
        const char* name;
        std::vector<std::string> options;
    };
    const Case cases[] = {
        {"wall45n", {"--latitude", "45,0"}},
        {"horizontal45n", {"--latitude", "45,0", "--latitude-side", "N", "--reclination", "90"}},
        {"wall34s", {"--latitude", "34,0", "--latitude-side", "S"}},
        {"horizontal34s", {"--latitude", "34,0", "--latitude-side", "S", "--reclination", "90"}},
    };
    auto firstX = [](const std::string& text, const std::string& key) {
        std::size_t at = text.find(key);
        if (at == std::string::npos) return std::nan("");
        at = text.find('[', at + key.size());
        while (at < text.size() && text[at] == '[') ++at;
        return std::stod(text.substr(at));
    };
    for (const Case& c : cases) {
        std::vector<std::string> options = c.options;
        options.insert(options.end(), {"--style-thickness", "6"});
        Ran geometry = Run({"geometry", New(c.name, options), "--json"});
        ASSERT_EQ(geometry.status, 0) << c.name << geometry.err;
        const std::string& json = geometry.out;
        const double foot = firstX(json, "\"style\": {\"foot\":");
        const double morning = firstX(json, "\"morning\":");
        const double afternoon = firstX(json, "\"afternoon\":");
        // A line of the morning, an hour before noon.
        const double line = firstX(json, "\"kind\": \"hour-line\", \"hour\": -1,");
        ASSERT_FALSE(std::isnan(foot) || std::isnan(morning) || std::isnan(line)) << c.name;
        EXPECT_NEAR(std::fabs(morning - foot), 3, 1e-6) << c.name;
        EXPECT_NEAR(morning + afternoon, 2 * foot, 1e-6) << c.name;
        EXPECT_GT((morning - foot) * (line - foot), 0)
            << c.name << ": the morning foot at " << morning << ", its lines at " << line;
    }
}

TEST_F(VerifyCliTest, ADocumentWithNoDialToMakeFails) {
    Ran run = Run({"verify", std::string(MERIDIA_GOLDEN_DIR) + "/data/damaged_record.in.sol"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("the dial has no real size to make"), std::string::npos) << run.err;
}

TEST_F(VerifyCliTest, NamesTheLinesWhereTheSunNeverShines) {
    std::string dial = New("east", {"--latitude", "40,0", "--declination", "60,0",
                                    "--declination-side", "E", "--first-hour", "4"});
    Ran json = Run({"verify", dial, "--json"});
    EXPECT_NE(json.out.find("{\"kind\": \"hour line\", \"hour\": -9}"), std::string::npos)
        << json.out;
    EXPECT_NE(json.out.find("{\"kind\": \"hour line\", \"hour\": -8}"), std::string::npos);
    Ran text = Run({"verify", dial});
    EXPECT_NE(text.out.find("Drawn where the sun never shines:\n  hour line 3.00 h"),
              std::string::npos)
        << text.out;
}

// --lang es: the report in Spanish, its values in one column; the JSON is the same bytes.
TEST_F(VerifyCliTest, TheReportSpeaksTheChosenLanguageAndTheJsonDoesNot) {
    std::string dial = New("east", {"--latitude", "40,0", "--declination", "60,0",
                                    "--declination-side", "E", "--first-hour", "4"});
    auto inSpanish = [&](std::vector<std::string> args) {
        args.insert(args.begin(), {MERIDIA_CLI_PATH, "--lang", "es"});
        return RunProgram(std::move(args), folder_.string());
    };
    Ran text = inSpanish({"verify", dial});
    EXPECT_EQ(text.status, 0) << text.err;
    for (const char* words :
         {"Comprobado: l\u00edneas horarias ", "\n  l\u00edneas horarias:        0.000000\u00b0",
          "\n  curvas de hora oficial: ", "\n  peor en el reloj:       ", " trazos\n",
          "Dibujado donde el sol nunca da:\n  l\u00ednea horaria 3.00 h",
          "min por grado de declinaci\u00f3n de la pared", "\nCorrecto\n"})
        EXPECT_NE(text.out.find(words), std::string::npos) << words << "\n" << text.out;
    for (const char* words : {"hour line", "strokes", "Error budget", "Pass"})
        EXPECT_EQ(text.out.find(words), std::string::npos) << words;
    Ran json = inSpanish({"verify", dial, "--json"});
    EXPECT_EQ(json.out, Run({"verify", dial, "--json"}).out);
    EXPECT_NE(json.out.find("{\"kind\": \"hour line\", \"hour\": -9}"), std::string::npos);
}

TEST_F(VerifyCliTest, HelpStatesTheTolerancesAndStatusesAreKept) {
    Ran help = Run({"verify", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("Tolerances: hour lines and hour numbers 0.001 degrees"),
              std::string::npos)
        << help.out;
    EXPECT_NE(help.out.find("clock-hour curves 0.2 minutes"), std::string::npos);
    EXPECT_EQ(Run({"verify"}).status, 2);
    EXPECT_EQ(Run({"verify", Path("a.sol"), "--fast"}).status, 2);
    EXPECT_EQ(Run({"verify", Path("missing.sol")}).status, 3);
    std::ofstream(Path("text.sol")) << "not a dial";
    EXPECT_EQ(Run({"verify", Path("text.sol")}).status, 3);
}

// Fer J. de Vries's worked example (Sundial mailing list,
// https://mail-archive.com/sundial@uni-koeln.de/msg01938.html): the 9 and 6 o'clock lines of an
// east decliner at 29 and 68.78 degrees: latitude 48.4552, declination 20.1244.
TEST_F(VerifyCliTest, ReadDialFindsThePublishedDial) {
    Ran text = Run({"read-dial", "--line", "9=29", "--line", "6=68.78"});
    EXPECT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find("Latitude:    48.455\u00b0 N\nDeclination: 20.124\u00b0 E"),
              std::string::npos)
        << text.out;
    Ran json = Run({"read-dial", "--line=15=-29", "--line", "18=-68.78", "--json"});
    EXPECT_EQ(json.status, 0);
    // Without the hemisphere, the southern wall of the same lines is named beside the northern.
    EXPECT_EQ(TopLevelKeys(json.out),
              (std::set<std::string>{"latitude", "latitude_side", "declination", "declination_side",
                                     "residuals", "other_hemisphere"}));
    EXPECT_NE(json.out.find("\"declination_side\": \"W\""), std::string::npos) << json.out;
    EXPECT_NE(json.out.find("\"latitude\": 48.455"), std::string::npos);
    EXPECT_NE(json.out.find("\"other_hemisphere\": {\"latitude\": -48.455"), std::string::npos);
    EXPECT_NE(text.out.find("48.455\u00b0 S, declination 159.876\u00b0 W"), std::string::npos)
        << text.out;
}

// The lines cannot tell the hemisphere: told it, the reader gives that wall alone, its
// latitude signed north positive.
TEST_F(VerifyCliTest, ReadDialGivesTheWallOfTheHemisphereItIsTold) {
    Ran south = Run({"read-dial", "--line", "9=29", "--line", "6=68.78", "--latitude-side", "S"});
    EXPECT_EQ(south.status, 0) << south.err;
    EXPECT_NE(south.out.find("Latitude:    48.455\u00b0 S\nDeclination: 159.876\u00b0 W"),
              std::string::npos)
        << south.out;
    EXPECT_EQ(south.out.find("hemisphere"), std::string::npos) << south.out;
    Ran json =
        Run({"read-dial", "--line", "9=29", "--line", "6=68.78", "--latitude-side", "S", "--json"});
    EXPECT_EQ(TopLevelKeys(json.out),
              (std::set<std::string>{"latitude", "latitude_side", "declination", "declination_side",
                                     "residuals"}));
    EXPECT_NE(json.out.find("\"latitude\": -48.455"), std::string::npos) << json.out;
    EXPECT_NE(json.out.find("\"latitude_side\": \"S\""), std::string::npos);
    // A north wall at 50 N: its lines leave the centre upwards, beyond 90 degrees.
    Ran pole = Run({"read-dial", "--line", "5=-112.629", "--line", "6=-90", "--line", "18=90",
                    "--line", "19=112.629", "--latitude-side", "N"});
    EXPECT_EQ(pole.status, 0) << pole.err;
    EXPECT_NE(pole.out.find("Latitude:    50.000\u00b0 N\nDeclination: 180.000\u00b0 E"),
              std::string::npos)
        << pole.out;
    // The same lines measured from the vertical above the centre: refused, with what would fit.
    Ran above = Run({"read-dial", "--line", "5=-67.371", "--line", "6=-90", "--line", "18=90",
                     "--line", "19=67.371"});
    EXPECT_EQ(above.status, 1);
    EXPECT_NE(above.err.find("give 180 minus each angle"), std::string::npos) << above.err;
    EXPECT_EQ(above.out.find("southern hemisphere"), std::string::npos) << above.out;
    Ran bad = Run({"read-dial", "--line", "9=29", "--line", "6=68.78", "--latitude-side", "-S"});
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("option '--latitude-side' takes N or S"), std::string::npos) << bad.err;
}

TEST_F(VerifyCliTest, ReadDialSaysWhenNoVerticalDialDrawsTheLines) {
    Ran off = Run({"read-dial", "--line", "12=10", "--line", "9=40", "--line", "15=-40"});
    EXPECT_EQ(off.status, 1);
    EXPECT_NE(off.err.find("cannot come from a vertical dial"), std::string::npos) << off.err;
    EXPECT_EQ(Run({"read-dial", "--line", "9=29"}).status, 2);
    EXPECT_EQ(Run({"read-dial", "--line", "9=2,5", "--line", "10=3"}).status, 2);
    EXPECT_EQ(Run({"read-dial", "--line", "25=20", "--line", "10=3"}).status, 2);
    EXPECT_EQ(Run({"read-dial", "--line", "9=20", "--line", "9=21"}).status, 2);
}

TEST_F(VerifyCliTest, ReadDialSaysWhenTheLinesFitManyWallsAlike) {
    Ran level = Run({"read-dial", "--line", "6=90", "--line", "18=-90"});
    EXPECT_EQ(level.status, 1);
    EXPECT_NE(level.err.find("these lines fit many walls alike"), std::string::npos) << level.err;
    Ran fixed = Run({"read-dial", "--line", "6=90", "--line", "18=-90", "--line", "9=37.5"});
    EXPECT_EQ(fixed.status, 0) << fixed.err;
    EXPECT_TRUE(fixed.err.empty()) << fixed.err;
    EXPECT_EQ(Run({"read-dial", "--line", "0=0", "--line", "24=0", "--line", "9=30"}).status, 2);
}

TEST_F(VerifyCliTest, RenderDrawsTheShadowOverThePngAndChangesNoDocument) {
    std::string dial = New("south", {"--latitude", "40,0"});
    ASSERT_EQ(Run({"render", dial, "--size", "640x480", "--png", Path("plain.png"), "--save",
                   Path("plain.sol")})
                  .status,
              0);
    Ran shaded = Run({"render", dial, "--size", "640x480", "--shadow", "2027-06-21T15:30", "--png",
                      Path("shadow.png"), "--save", Path("shadow.sol")});
    ASSERT_EQ(shaded.status, 0) << shaded.err;
    auto contents = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_NE(contents(Path("plain.png")), contents(Path("shadow.png")));
    EXPECT_EQ(contents(Path("plain.sol")), contents(Path("shadow.sol")));
    // And on the printed page.
    Ran page = Run({"render", dial, "--pdf", Path("shadow.pdf"), "--shadow", "2027-06-21T15:30"});
    EXPECT_EQ(page.status, 0) << page.err;
    EXPECT_GT(contents(Path("shadow.pdf")).size(), 1000u);
    for (const char* bad : {"2027-06-21", "2027-02-30T10:00", "tomorrow"}) {
        Ran refused = Run({"render", dial, "--shadow", bad, "--png", Path("x.png")});
        EXPECT_EQ(refused.status, 2) << bad;
        EXPECT_NE(refused.err.find("option '--shadow' takes a date and time"), std::string::npos);
    }
}

TEST_F(VerifyCliTest, TheGridAndTheCheckedLineAreOptionsOffByDefault) {
    std::string dial = New("south", {"--latitude", "40,0"});
    auto contents = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    ASSERT_EQ(Run({"render", dial, "--svg", Path("plain.svg")}).status, 0);
    ASSERT_EQ(Run({"render", dial, "--svg", Path("grid.svg"), "--grid", "100"}).status, 0);
    EXPECT_EQ(contents(Path("plain.svg")).find(">a1<"), std::string::npos);
    EXPECT_NE(contents(Path("grid.svg")).find(">a1<"), std::string::npos);
    EXPECT_NE(contents(Path("grid.svg")).find(">b3<"), std::string::npos);
    for (const char* bad : {"5", "2000", "0x64", "abc", ""}) {
        EXPECT_EQ(Run({"render", dial, "--svg", Path("x.svg"), "--grid", bad}).status, 2) << bad;
        EXPECT_EQ(Run({"template", dial, Path("x.pdf"), "--grid", bad}).status, 2) << bad;
    }
    Ran pdf = Run({"render", dial, "--pdf", Path("page.pdf"), "--checked", "--grid", "100"});
    EXPECT_EQ(pdf.status, 0) << pdf.err;
    EXPECT_GT(contents(Path("page.pdf")).size(), 1000u);
    Ran kit = Run({"template", dial, Path("kit.pdf"), "--checked", "--grid", "100"});
    EXPECT_EQ(kit.status, 0) << kit.err;
    EXPECT_GT(contents(Path("kit.pdf")).size(), 1000u);
}

}  // namespace
}  // namespace meridia
