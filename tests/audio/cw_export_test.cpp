// ritmora-cw as a user runs it: exit statuses, the file it writes, no partial files.

#include "audio/cw_export/export_options.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <vector>

using namespace ritmora::audio;
namespace fs = std::filesystem;

namespace {

struct Wav {
    int channels = 0, rate = 0, bits = 0;
    std::vector<std::int16_t> samples;
};

std::uint32_t le(const std::string& b, std::size_t at, int n) {
    std::uint32_t v = 0;
    for (int i = 0; i < n; ++i)
        v |= std::uint32_t(static_cast<unsigned char>(b[at + std::size_t(i)])) << (8 * i);
    return v;
}

Wav readWav(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Wav w;
    if (b.size() < 44 || b.compare(0, 4, "RIFF") || b.compare(8, 4, "WAVE") ||
        b.compare(36, 4, "data"))
        return w;
    w.channels = int(le(b, 22, 2));
    w.rate = int(le(b, 24, 4));
    w.bits = int(le(b, 34, 2));
    const std::uint32_t bytes = le(b, 40, 4);
    if (b.size() != 44 + bytes)
        return w;
    for (std::size_t i = 44; i + 1 < b.size(); i += 2)
        w.samples.push_back(std::int16_t(le(b, i, 2)));
    return w;
}

// Runs separated by at least a millisecond of digital silence.
int toneBursts(const std::vector<std::int16_t>& s, std::size_t minGap = 48) {
    int bursts = 0;
    std::size_t zeros = minGap;
    for (std::int16_t v : s) {
        if (v == 0) {
            ++zeros;
            continue;
        }
        if (zeros >= minGap)
            ++bursts;
        zeros = 0;
    }
    return bursts;
}

class RitmoraCw : public testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("ritmora-cw-test-" + std::to_string(::getpid()) + "-" +
               testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // The exit status; standard error goes to `err`.
    int run(const std::string& arguments, const std::string& input = "") {
        const fs::path errFile = dir / "stderr.txt";
        std::string command = "cd '" + dir.string() + "' && ";
        if (!input.empty())
            command += "printf '%s' '" + input + "' | ";
        command += std::string("'") + RITMORA_CW + "' " + arguments + " 2>'" + errFile.string() +
                   "'" + (input.empty() ? " </dev/null" : "");
        const int status = std::system(command.c_str());
        std::ifstream in(errFile);
        err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        fs::remove(errFile);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir))
            names.push_back(e.path().filename().string());
        return names;
    }

    fs::path dir;
    std::string err;
};

} // namespace

TEST_F(RitmoraCw, ParisIsExactly2_76SecondsWithFourteenBursts) {
    ASSERT_EQ(run("-o paris.wav PARIS"), 0) << err;
    const Wav w = readWav(dir / "paris.wav");
    EXPECT_EQ(w.channels, 1);
    EXPECT_EQ(w.rate, 48000);
    EXPECT_EQ(w.bits, 16);
    EXPECT_EQ(w.samples.size(), 132480u);
    EXPECT_EQ(toneBursts(w.samples), 14);
    // Volume 0.5: peak 0.3 of full scale.
    std::int16_t peak = 0;
    for (std::int16_t v : w.samples)
        peak = std::max<std::int16_t>(peak, std::int16_t(std::abs(v)));
    EXPECT_NEAR(peak, 0.3 * 32767, 2);
    EXPECT_EQ(files(), (std::vector<std::string>{"paris.wav"}));
}

TEST_F(RitmoraCw, ReadsStandardInputAndHonoursTheOptions) {
    ASSERT_EQ(run("--wpm 20 -o a.wav", "PARIS"), 0) << err;
    ASSERT_EQ(run("-o b.wav PARIS"), 0) << err;
    EXPECT_EQ(readWav(dir / "a.wav").samples, readWav(dir / "b.wav").samples);

    // 10 wpm at 8000 Hz: PARIS takes 46 units of 0.12 s.
    ASSERT_EQ(run("--wpm=10 --rate 8000 --tone 440 --volume 1 -o c.wav paris"), 0) << err;
    const Wav c = readWav(dir / "c.wav");
    EXPECT_EQ(c.rate, 8000);
    EXPECT_EQ(c.samples.size(), std::size_t(46 * 0.12 * 8000));
    // Farnsworth: same characters, longer gaps.
    ASSERT_EQ(run("--effective 10 -o d.wav PARIS"), 0) << err;
    const Wav d = readWav(dir / "d.wav");
    EXPECT_GT(d.samples.size(), 132480u);
    EXPECT_EQ(toneBursts(d.samples), 14);
}

TEST_F(RitmoraCw, BadOptionsExitWithTwoAndNameTheOption) {
    struct Case {
        const char* args;
        const char* named;
    };
    for (const Case c :
         {Case{"--speed 20 -o x.wav E", "--speed"}, Case{"--wpm fast -o x.wav E", "--wpm"},
          Case{"--wpm 0 -o x.wav E", "--wpm"}, Case{"--volume 1.5 -o x.wav E", "--volume"},
          Case{"--rate 44100.5 -o x.wav E", "--rate"}, Case{"--tone 30000 -o x.wav E", "--tone"},
          Case{"-o x.wav --effective", "--effective"}, Case{"E", "-o"}}) {
        EXPECT_EQ(run(c.args), 2) << c.args;
        EXPECT_NE(err.find(c.named), std::string::npos) << c.args << ": " << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    }
    EXPECT_TRUE(files().empty());
}

TEST_F(RitmoraCw, UnwritableOutputExitsWithOneAndLeavesNoFile) {
    EXPECT_EQ(run("-o missing/x.wav E"), 1);
    EXPECT_NE(err.find("No such file or directory"), std::string::npos) << err;
    // A folder in the way: the temporary file is written, the rename fails, nothing stays.
    fs::create_directory(dir / "taken.wav");
    fs::create_directory(dir / "taken.wav" / "inside");
    EXPECT_EQ(run("-o taken.wav E"), 1);
    EXPECT_FALSE(err.empty());
    EXPECT_EQ(files(), (std::vector<std::string>{"taken.wav"}));
    EXPECT_TRUE(fs::is_directory(dir / "taken.wav"));
}

TEST(ExportOptions, DefaultsAndTextFromTheArguments) {
    const auto parsed = parseExportOptions({"-o", "out.wav", "cq", "de", "py2xx"});
    ASSERT_TRUE(std::holds_alternative<ExportOptions>(parsed));
    const auto& o = std::get<ExportOptions>(parsed);
    EXPECT_EQ(o.wpm, 20);
    EXPECT_FALSE(o.effectiveWpm);
    EXPECT_EQ(o.toneHz, 600);
    EXPECT_EQ(o.volume, 0.5);
    EXPECT_EQ(o.sampleRate, 48000);
    EXPECT_EQ(o.output, "out.wav");
    EXPECT_EQ(o.text, std::optional<std::string>("cq de py2xx"));
    const auto dashed = parseExportOptions({"-o", "x.wav", "--", "-5"});
    ASSERT_TRUE(std::holds_alternative<ExportOptions>(dashed));
    EXPECT_EQ(std::get<ExportOptions>(dashed).text, std::optional<std::string>("-5"));
}
