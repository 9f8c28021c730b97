// ritmora-cw as a user runs it: exit statuses, the file it writes, no partial files.

#include "audio/cw_export/export_options.h"
#include "audio/offline_renderer.h"
#include "audio/wav_writer.h"
#include "morse/segments.h"
#include "text/unicode_text.h"

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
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

std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// The samples ritmora-cw must write for `text`: the whole text, accents folded, rendered at once.
std::vector<std::int16_t> expectedSamples(const std::string& text, double wpm, int rate) {
    ritmora::audio::CwConfig config;
    config.toneHz = 600;
    config.volume = 0.5;
    const auto segments =
        ritmora::morse::buildSegments(ritmora::text::stripCombiningMarks(text), wpm);
    std::vector<unsigned char> bytes;
    appendPcm16(renderSegments(segments, config, rate), bytes);
    std::vector<std::int16_t> samples;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        samples.push_back(std::int16_t(bytes[i] | bytes[i + 1] << 8));
    return samples;
}

// The samples for `text` played through band conditions, rendered in this process.
std::vector<std::int16_t> expectedBandSamples(const std::string& text, const BandSetup& band) {
    ritmora::audio::CwConfig config;
    config.toneHz = 600;
    config.volume = 0.5;
    std::vector<unsigned char> bytes;
    appendPcm16(renderSegments(ritmora::morse::buildSegments(text, 20), config, 48000, band),
                bytes);
    std::vector<std::int16_t> samples;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        samples.push_back(std::int16_t(bytes[i] | bytes[i + 1] << 8));
    return samples;
}

// Random-looking words with accents, prosigns, numbers and runs of white space.
std::string longText(int words) {
    const char* pool[] = {"cq",  "de",      "py2xx",    "ação", "você",  "<sk>",
                          "73",  "coração", "qth",      "são",  "paulo", "=",
                          "rst", "599",     "obrigado", "<ar>", "k",     "até"};
    std::string text;
    for (int i = 0; i < words; ++i)
        text += std::string(pool[(i * 7 + i / 5) % std::size(pool)]) + (i % 9 == 8 ? "\n\n" : " ");
    return text;
}

class RitmoraCw : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("ritmora-cw-test-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        inputs = dir.string() + ".in";
        errFile = dir.string() + ".err";
        for (const fs::path& d : {dir, inputs}) {
            fs::remove_all(d);
            fs::create_directories(d);
        }
    }
    void TearDown() override {
        for (const fs::path& d : {dir, inputs, errFile})
            fs::remove_all(d);
    }

    // A shell script run in the test folder, with the program as $CW; its standard error goes
    // to `err`. The exit status.
    int sh(const std::string& script) {
        const std::string command = "cd '" + dir.string() + "' && CW='" + RITMORA_CW + "' && { " +
                                    script + "; } 2>'" + errFile.string() + "'";
        const int status = std::system(command.c_str());
        err = contents(errFile);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // The program started in the test folder with a pipe as its standard input, which the test
    // writes and closes as it likes; `prepare` runs in the child just before the program.
    struct Child {
        pid_t pid = -1;
        int input = -1;
    };
    Child start(const std::vector<std::string>& args, const std::function<void()>& prepare = {}) {
        int pipeFds[2];
        EXPECT_EQ(::pipe(pipeFds), 0);
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::dup2(pipeFds[0], 0);
            ::close(pipeFds[0]);
            ::close(pipeFds[1]);
            const int e = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(e, 2);
            if (::chdir(dir.c_str()) != 0)
                ::_exit(127);
            std::signal(SIGPIPE, SIG_DFL);
            if (prepare)
                prepare();
            std::vector<char*> argv{const_cast<char*>(RITMORA_CW)};
            for (const auto& a : args)
                argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            ::execv(RITMORA_CW, argv.data());
            ::_exit(127);
        }
        ::close(pipeFds[0]);
        return {pid, pipeFds[1]};
    }
    // A program that stopped reading makes this fail rather than kill the test with SIGPIPE.
    void send(Child& c, const std::string& text) {
        const auto previous = std::signal(SIGPIPE, SIG_IGN);
        std::size_t sent = 0;
        while (sent < text.size()) {
            const ssize_t n = ::write(c.input, text.data() + sent, text.size() - sent);
            if (n <= 0)
                break;
            sent += std::size_t(n);
        }
        std::signal(SIGPIPE, previous);
        EXPECT_EQ(sent, text.size());
    }
    // The raw wait status; standard error goes to `err`.
    int finish(Child& c) {
        if (c.input >= 0)
            ::close(c.input);
        c.input = -1;
        int status = 0;
        ::waitpid(c.pid, &status, 0);
        err = contents(errFile);
        return status;
    }

    // Waits (ten seconds at most) until the hidden temporary file of `name` holds at least
    // `bytes` bytes; false if it never does.
    bool temporaryFileAppears(const std::string& name, std::uintmax_t bytes = 0) {
        for (int i = 0; i < 1000; ++i) {
            for (const auto& e : fs::directory_iterator(dir)) {
                const std::string f = e.path().filename().string();
                std::error_code ec;
                if (f.starts_with("." + name + ".") && f.ends_with(".part") &&
                    fs::file_size(e.path(), ec) >= bytes && !ec)
                    return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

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

    // The names in the test folder, sorted.
    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dir, inputs, errFile;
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
          Case{"-o x.wav --effective", "--effective"}, Case{"E", "-o"},
          Case{"--snr loud -o x.wav E", "--snr"}, Case{"--snr -40 -o x.wav E", "--snr"},
          Case{"--qsb 0.5 -o x.wav E", "--qsb"}, Case{"--qsb 1.5,4 -o x.wav E", "--qsb"},
          Case{"--qsb 0.5,0 -o x.wav E", "--qsb"}, Case{"--seed -1 -o x.wav E", "--seed"},
          Case{"--seed 1.5 -o x.wav E", "--seed"}, Case{"--qrm= -o x.wav E", "--qrm"},
          Case{"--qrm ~~ -o x.wav E", "--qrm"}, Case{"--noise-band 300 -o x.wav E", "--snr"},
          Case{"--snr 3 --noise-band 10 -o x.wav E", "--noise-band"}}) {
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

// Each band option reaches the processor as the conditions it names: the file holds exactly
// the samples of the same conditions rendered here, and one seed always gives one file.
TEST_F(RitmoraCw, BandOptionsGiveTheConditionsTheyName) {
    BandSetup band;
    band.conditions.on = true;
    band.conditions.noise = true;
    band.conditions.snrDb = 3;
    band.conditions.noiseBandHz = 600;
    band.conditions.qsbDepth = 0.5;
    band.conditions.qsbPeriodSeconds = 2;
    band.conditions.chirpHz = slightChirpHz;
    band.conditions.seed = 9;
    band.interference =
        ritmora::morse::buildSegments("TEST", 20 * qrmSpeedFactor, 20 * qrmSpeedFactor);
    const char* options = "--snr 3 --noise-band 600 --qsb 0.5,2 --qrm test --chirp --seed 9";
    ASSERT_EQ(run(std::string(options) + " -o a.wav PARIS"), 0) << err;
    const Wav a = readWav(dir / "a.wav");
    EXPECT_EQ(a.samples, expectedBandSamples("PARIS", band));
    ASSERT_EQ(run(std::string(options) + " -o b.wav PARIS"), 0) << err;
    EXPECT_EQ(readWav(dir / "b.wav").samples, a.samples);
    ASSERT_EQ(run("--snr 3 --seed 10 -o c.wav PARIS"), 0) << err;
    EXPECT_NE(readWav(dir / "c.wav").samples, a.samples);
    // The text alone decides the length; with no band option the sound is the clean one.
    ASSERT_EQ(run("--seed 9 -o clean.wav PARIS"), 0) << err;
    const Wav clean = readWav(dir / "clean.wav");
    EXPECT_EQ(clean.samples.size(), a.samples.size());
    EXPECT_EQ(clean.samples, expectedSamples("PARIS", 20, 48000));
    EXPECT_EQ(toneBursts(clean.samples), 14);
    EXPECT_EQ(toneBursts(a.samples), 1); // the noise fills every gap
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

// Read in many pieces and rendered piece after piece, a long text gives exactly the samples
// of the whole text rendered at once, word gaps at the pieces' ends included.
TEST_F(RitmoraCw, LongTextIsTheWholeTextRendered) {
    const std::string text = longText(2000);
    ASSERT_GT(text.size(), 10000u);
    write(inputs / "text.txt", text);
    ASSERT_EQ(
        sh("\"$CW\" --wpm 200 --rate 8000 -o long.wav <'" + (inputs / "text.txt").string() + "'"),
        0)
        << err;
    EXPECT_EQ(err, "");
    const Wav w = readWav(dir / "long.wav");
    EXPECT_EQ(w.rate, 8000);
    EXPECT_TRUE(w.samples == expectedSamples(text, 200, 8000));
}

// The length is known before the first sample: past what a RIFF header holds, the file
// is RF64 and its ds64 chunk gives the exact sizes. Only the header is read; the program stops
// at its first failed write once the reader has gone.
TEST_F(RitmoraCw, PastTheRiffLimitTheHeaderIsRf64) {
    std::string text;
    for (int i = 0; i < 100; ++i)
        text += "PARIS ";
    write(inputs / "paris.txt", text);
    const std::uint64_t samples =
        ritmora::audio::sampleCount(ritmora::morse::buildSegments(text, 1), 384000);
    ASSERT_GT(samples, ritmora::audio::maxRiffSamples);
    ASSERT_EQ(sh("\"$CW\" --wpm 1 --rate 384000 -o - <'" + (inputs / "paris.txt").string() +
                 "' | head -c 80 >head.bin"),
              0);
    const std::string h = contents(dir / "head.bin");
    ASSERT_EQ(h.size(), 80u);
    EXPECT_EQ(h.substr(0, 4), "RF64");
    EXPECT_EQ(le(h, 4, 4), 0xFFFFFFFFu);
    EXPECT_EQ(h.substr(8, 8), "WAVEds64");
    const auto le64 = [&](std::size_t at) {
        return le(h, at, 4) | std::uint64_t(le(h, at + 4, 4)) << 32;
    };
    EXPECT_EQ(le64(20), 72 + 2 * samples);
    EXPECT_EQ(le64(28), 2 * samples);
    EXPECT_EQ(le64(36), samples);
    EXPECT_EQ(h.substr(72, 4), "data");
    EXPECT_EQ(le(h, 60, 4), 384000u);
}

// Interrupted, the program removes its temporary file and dies of the signal, whether it is
// still waiting for its text or already writing; a file it would have replaced is untouched.
TEST_F(RitmoraCw, SignalsLeaveNothingBehind) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGXFSZ, SIGPIPE}) {
        write(dir / "x.wav", "old");
        Child c = start({"-o", "x.wav"});
        send(c, "PARIS ");
        ASSERT_TRUE(temporaryFileAppears("x.wav")) << signal;
        ::kill(c.pid, signal);
        const int status = finish(c);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << signal << ": " << status;
        EXPECT_EQ(files(), (std::vector<std::string>{"x.wav"})) << signal;
        EXPECT_EQ(contents(dir / "x.wav"), "old");
    }
    Child c = start({"-o", "x.wav"});
    std::string text;
    for (int i = 0; i < 3000; ++i)
        text += "PARIS ";
    send(c, text);
    ::close(c.input);
    c.input = -1;
    ASSERT_TRUE(temporaryFileAppears("x.wav", 1 << 20));
    ::kill(c.pid, SIGTERM);
    const int status = finish(c);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
    EXPECT_EQ(files(), (std::vector<std::string>{"x.wav"}));
    EXPECT_EQ(contents(dir / "x.wav"), "old");
}

// Standard error is a pipe nobody reads: the note on ignored characters and a failure's line
// cannot be written, and the program carries on without dying of SIGPIPE, so the sound file is
// finished or its temporary file removed.
TEST_F(RitmoraCw, AClosedStandardErrorNeitherKillsNorLeavesFiles) {
    const auto closedStandardError = [] {
        int p[2];
        if (::pipe(p) == 0) {
            ::dup2(p[1], 2);
            ::close(p[0]);
            ::close(p[1]);
        }
    };
    ASSERT_EQ(run("-o paris.wav PARIS"), 0) << err;
    struct Case {
        std::string text;
        int status;
        std::vector<std::string> files;
    };
    const Case cases[] = {
        {"PARIS €", 0, {"paris.wav", "x.wav"}},
        {"€", 2, {"paris.wav"}},
    };
    for (const Case& c : cases) {
        Child child = start({"-o", "x.wav"}, closedStandardError);
        send(child, c.text);
        const int status = finish(child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == c.status)
            << c.text << ": " << status;
        EXPECT_EQ(files(), c.files) << c.text;
        if (c.status == 0) {
            EXPECT_TRUE(contents(dir / "x.wav") == contents(dir / "paris.wav"));
        }
        fs::remove(dir / "x.wav");
    }
}

// A replaced file keeps its permission bits, also through a link; a new one gets the usual
// ones. A file with another hard link is refused and stays as it was, still linked.
TEST_F(RitmoraCw, AReplacedFileKeepsItsModeAndHardLinksAreRefused) {
    fs::create_directory(dir / "sub");
    fs::create_symlink("sub/linked.wav", dir / "link.wav");
    const std::pair<const char*, fs::perms> cases[] = {
        {"private.wav", fs::perms(0600)},
        {"group.wav", fs::perms(0640)},
        {"sub/linked.wav", fs::perms(0604)},
    };
    for (const auto& [name, mode] : cases) {
        write(dir / name, "old");
        fs::permissions(dir / name, mode);
    }
    ASSERT_EQ(sh("umask 022 && for f in private.wav group.wav link.wav new.wav; do "
                 "\"$CW\" -o $f PARIS || exit 1; done"),
              0)
        << err;
    for (const auto& [name, mode] : cases) {
        EXPECT_EQ(fs::status(dir / name).permissions(), mode) << name;
        EXPECT_TRUE(contents(dir / name) == contents(dir / "new.wav")) << name;
    }
    EXPECT_EQ(fs::status(dir / "new.wav").permissions(), fs::perms(0644));
    EXPECT_TRUE(fs::is_symlink(dir / "link.wav"));

    write(dir / "shared.wav", "old");
    fs::create_hard_link(dir / "shared.wav", dir / "other-name.wav");
    EXPECT_EQ(run("-o shared.wav PARIS"), 1);
    EXPECT_EQ(err, "ritmora-cw: shared.wav: the file has other hard links, which replacing it "
                   "would break; remove it first or write to another name\n");
    EXPECT_EQ(contents(dir / "shared.wav"), "old");
    EXPECT_EQ(fs::hard_link_count(dir / "shared.wav"), 2u);
    EXPECT_TRUE(fs::equivalent(dir / "shared.wav", dir / "other-name.wav"));
    EXPECT_EQ(files(),
              (std::vector<std::string>{"group.wav", "link.wav", "new.wav", "other-name.wav",
                                        "private.wav", "shared.wav", "sub"}));
}

// A file size limit: with SIGXFSZ ignored the write fails and the program stops there, with the
// system's message and nothing left. Rendering the whole text at 5 wpm would take most of a
// minute of processor time, so a limit of ten seconds turns rendering on into a failure
// (SIGXCPU). With SIGXFSZ at its default, the program dies of it and leaves nothing either.
// /dev/full fails the first write.
TEST_F(RitmoraCw, StopsAtTheFirstWriteError) {
    std::string text; // smaller than the limit: standard input is copied to a file too
    for (int i = 0; i < 3000; ++i)
        text += "PARIS ";
    for (const bool ignored : {true, false}) {
        Child c = start({"--wpm", "5", "-o", "x.wav"}, [ignored] {
            const rlimit size{1 << 16, 1 << 16}, cpu{10, 10};
            ::setrlimit(RLIMIT_FSIZE, &size);
            ::setrlimit(RLIMIT_CPU, &cpu);
            std::signal(SIGXFSZ, ignored ? SIG_IGN : SIG_DFL);
        });
        send(c, text);
        const int status = finish(c);
        if (ignored) {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
            EXPECT_EQ(err, "ritmora-cw: x.wav: File too large\n");
        } else {
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
        }
        EXPECT_TRUE(files().empty());
    }
    fs::create_symlink("/dev/full", dir / "full.wav");
    EXPECT_EQ(run("-o full.wav PARIS"), 1);
    EXPECT_EQ(err, "ritmora-cw: full.wav: No space left on device\n");
    EXPECT_TRUE(fs::is_symlink(dir / "full.wav"));
    EXPECT_EQ(files(), (std::vector<std::string>{"full.wav"}));
}

// The temporary name is longer than the file's own: it is shortened to fit the folder's limit.
TEST_F(RitmoraCw, LongNamesUpToTheFolderLimit) {
    const auto nameMax = std::size_t(::pathconf(dir.c_str(), _PC_NAME_MAX));
    for (const std::size_t length : {nameMax - 10, nameMax - 1, nameMax}) {
        const std::string name = std::string(length - 4, 'a') + ".wav";
        ASSERT_EQ(run("-o " + name + " E"), 0) << length << ": " << err;
        EXPECT_EQ(files(), (std::vector<std::string>{name}));
        EXPECT_EQ(readWav(dir / name).samples.size(), 11520u); // E: a dit and a character gap
        fs::remove(dir / name);
    }
    EXPECT_EQ(run("-o " + std::string(nameMax - 3, 'a') + ".wav E"), 1);
    EXPECT_NE(err.find("File name too long"), std::string::npos) << err;
    EXPECT_TRUE(files().empty());
}

TEST_F(RitmoraCw, StandardOutputAndSymbolicLinks) {
    ASSERT_EQ(run("-o paris.wav PARIS"), 0) << err;
    const std::string paris = contents(dir / "paris.wav");
    ASSERT_EQ(sh("\"$CW\" -o - PARIS >stdout.wav"), 0) << err;
    EXPECT_EQ(contents(dir / "stdout.wav"), paris);

    // A link is followed: its target is replaced, in the target's folder, and the link stays.
    fs::create_directory(dir / "sub");
    write(dir / "sub" / "real.wav", "old");
    fs::create_symlink("sub/real.wav", dir / "link.wav");
    fs::create_symlink("sub/new.wav", dir / "dangling.wav");
    fs::create_symlink("/dev/null", dir / "null.wav");
    for (const char* link : {"link.wav", "dangling.wav", "null.wav"}) {
        ASSERT_EQ(run(std::string("-o ") + link + " PARIS"), 0) << link << ": " << err;
        EXPECT_TRUE(fs::is_symlink(dir / link)) << link;
    }
    EXPECT_EQ(contents(dir / "sub" / "real.wav"), paris);
    EXPECT_EQ(contents(dir / "sub" / "new.wav"), paris);
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_EQ(files(), (std::vector<std::string>{"dangling.wav", "link.wav", "null.wav",
                                                 "paris.wav", "stdout.wav", "sub"}));
    std::vector<std::string> inSub;
    for (const auto& e : fs::directory_iterator(dir / "sub"))
        inSub.push_back(e.path().filename().string());
    std::sort(inSub.begin(), inSub.end());
    EXPECT_EQ(inSub, (std::vector<std::string>{"new.wav", "real.wav"}));
}

// A FIFO is written in place: whoever reads it gets the file, and it stays a FIFO.
TEST_F(RitmoraCw, FifoIsWrittenInPlace) {
    ASSERT_EQ(run("-o paris.wav PARIS"), 0) << err;
    ASSERT_EQ(::mkfifo((dir / "fifo.wav").c_str(), 0644), 0);
    ASSERT_EQ(
        sh("timeout 20 cat fifo.wav >got.wav & \"$CW\" -o fifo.wav PARIS; s=$?; wait; exit $s"), 0)
        << err;
    EXPECT_EQ(contents(dir / "got.wav"), contents(dir / "paris.wav"));
    EXPECT_TRUE(fs::is_fifo(dir / "fifo.wav"));
}

TEST_F(RitmoraCw, FoldersAreRefusedAsFolders) {
    fs::create_directory(dir / "taken.wav");
    fs::create_directory(dir / "sub");
    for (const char* output : {"taken.wav", ".", "sub/", "sub/..", "new/"}) {
        EXPECT_EQ(run(std::string("-o ") + output + " E"), 1) << output;
        EXPECT_EQ(err, std::string("ritmora-cw: ") + output + ": Is a directory\n") << output;
    }
    EXPECT_EQ(files(), (std::vector<std::string>{"sub", "taken.wav"}));
    EXPECT_TRUE(fs::is_empty(dir / "sub"));
    EXPECT_TRUE(fs::is_empty(dir / "taken.wav"));
}

TEST_F(RitmoraCw, NothingToPlayExitsWithTwoAndWritesNothing) {
    fs::create_directory(dir / "sub");
    const std::string out = (inputs / "stdout").string();
    for (const std::string& script : std::vector<std::string>{
             "\"$CW\" -o x.wav ''", "\"$CW\" -o x.wav </dev/null", "\"$CW\" -o x.wav <&-",
             "\"$CW\" -o x.wav <sub", "printf ' \\n\\t ' | \"$CW\" -o x.wav",
             "\"$CW\" -o x.wav '€ # ¿'", "\"$CW\" -o - '' >'" + out + "'"}) {
        EXPECT_EQ(sh(script), 2) << script;
        EXPECT_EQ(err.rfind("ritmora-cw: nothing to play", 0), 0u) << script << ": " << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << script << ": " << err;
        EXPECT_EQ(files(), (std::vector<std::string>{"sub"})) << script;
    }
    EXPECT_EQ(contents(out), "");
}

// Accents are folded before the text is read, both spellings alike; what is still without a
// code is counted on one line.
TEST_F(RitmoraCw, PortugueseTextKeepsItsLetters) {
    struct Case {
        const char* text;
        const char* plays;
        const char* message;
    };
    for (const Case c :
         {Case{"AÇÃO", "ACAO", ""}, Case{"AC\u0327A\u0303O", "ACAO", ""},
          Case{"você é", "voce e", ""}, Case{"ve\u0302 e\u0301", "ve e", ""},
          Case{"«olá» €", "ola", "3 caracteres sem código Morse foram ignorados: « » €\n"},
          Case{"olá €", "ola", "1 caractere sem código Morse foi ignorado: €\n"}}) {
        ASSERT_EQ(run(std::string("-o x.wav '") + c.text + "'"), 0) << c.text << ": " << err;
        EXPECT_EQ(err, c.message) << c.text;
        EXPECT_TRUE(readWav(dir / "x.wav").samples == expectedSamples(c.plays, 20, 48000))
            << c.text;
    }
}

namespace {

struct Pcm {
    int rate = 0;
    std::vector<std::int16_t> samples;
};

// A 16-bit mono WAV file as decoders write it: the chunks walked, whatever comes before "data".
Pcm readPcm(const fs::path& path) {
    const std::string b = contents(path);
    Pcm p;
    if (b.size() < 12 || b.compare(0, 4, "RIFF") || b.compare(8, 4, "WAVE"))
        return p;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::string id = b.substr(at, 4);
        const std::size_t size = le(b, at + 4, 4);
        if (id == "fmt " && (le(b, at + 10, 2) != 1 || le(b, at + 22, 2) != 16))
            return {}; // not mono 16-bit
        if (id == "fmt ")
            p.rate = int(le(b, at + 12, 4));
        if (id == "data") {
            for (std::size_t i = at + 8; i + 1 < std::min(b.size(), at + 8 + size); i += 2)
                p.samples.push_back(std::int16_t(le(b, i, 2)));
            return p;
        }
        at += 8 + size + (size & 1);
    }
    return {};
}

// The times, in seconds, where the tone comes on and goes off: where the loudest sample of the
// 2 ms around crosses half the peak. The same on the render and on a decoded copy of it, since
// codecs keep a tone's envelope though not its samples.
std::vector<double> toneEdges(const Pcm& p) {
    std::vector<double> edges;
    if (p.samples.empty())
        return edges;
    int peak = 0;
    for (std::int16_t v : p.samples)
        peak = std::max(peak, std::abs(int(v)));
    const auto half = std::size_t(p.rate / 1000);
    bool on = false;
    for (std::size_t i = 0; i < p.samples.size(); ++i) {
        int loudest = 0;
        for (std::size_t j = i > half ? i - half : 0; j < std::min(p.samples.size(), i + half); ++j)
            loudest = std::max(loudest, std::abs(int(p.samples[j])));
        if ((loudest * 2 > peak) != on) {
            on = !on;
            edges.push_back(double(i) / p.rate);
        }
    }
    return edges;
}

} // namespace

// Each compressed format decodes, with Debian's own decoders, to the sound of the WAV render:
// the same length and every tone edge within 3 ms of the render's.
TEST_F(RitmoraCw, CompressedFormatsDecodeToTheRender) {
    struct Case {
        const char* output;
        int rate;
        const char* decode; // writes d.wav
    };
    for (const Case c : {Case{"x.mp3", 48000, "mpg123 -q -w d.wav x.mp3"},
                         Case{"X.MP3", 8000, "mpg123 -q -w d.wav X.MP3"},
                         Case{"x.opus", 48000, "opusdec --quiet x.opus d.wav"},
                         Case{"x.opus", 44100, "opusdec --quiet x.opus d.wav"},
                         Case{"x.ogg", 48000, "oggdec -Q -o d.wav x.ogg"},
                         Case{"x.ogg", 22050, "oggdec -Q -o d.wav x.ogg"}}) {
        const std::string rate = std::to_string(c.rate);
        SCOPED_TRACE(std::string(c.output) + " at " + rate);
        ASSERT_EQ(run("--wpm 30 --rate " + rate + " -o ref.wav 'PARIS 73 = K'"), 0) << err;
        ASSERT_EQ(run("--wpm 30 --rate " + rate + " -o " + c.output + " 'PARIS 73 = K'"), 0) << err;
        EXPECT_EQ(err.find("resampled") != std::string::npos, c.rate == 44100) << err;
        ASSERT_EQ(sh(c.decode), 0) << err;
        const Pcm ref = readPcm(dir / "ref.wav"), decoded = readPcm(dir / "d.wav");
        ASSERT_FALSE(decoded.samples.empty());
        EXPECT_NEAR(double(decoded.samples.size()) / decoded.rate,
                    double(ref.samples.size()) / ref.rate, 0.003);
        const auto expected = toneEdges(ref), got = toneEdges(decoded);
        ASSERT_EQ(got.size(), expected.size());
        EXPECT_EQ(expected.size(), 2u * (14 + 10 + 5 + 3));
        for (std::size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], expected[i], 0.003) << "edge " << i;
        std::vector<std::string> written{c.output, "d.wav", "ref.wav"};
        std::sort(written.begin(), written.end());
        EXPECT_EQ(files(), written);
        for (const auto& f : files())
            fs::remove(dir / f);
    }
}

// A FIFO cannot be written over, so an MP3 sent into one has no info frame at its start; what
// its reader gets still decodes to every tone of the text.
TEST_F(RitmoraCw, Mp3IntoAFifo) {
    ASSERT_EQ(run("--wpm 30 -o ref.wav PARIS"), 0) << err;
    ASSERT_EQ(::mkfifo((dir / "fifo.mp3").c_str(), 0644), 0);
    ASSERT_EQ(sh("timeout 20 cat fifo.mp3 >got.mp3 & \"$CW\" --wpm 30 -o fifo.mp3 PARIS; s=$?; "
                 "wait; exit $s"),
              0)
        << err;
    ASSERT_EQ(sh("mpg123 -q -w d.wav got.mp3"), 0) << err;
    EXPECT_EQ(toneEdges(readPcm(dir / "d.wav")).size(), toneEdges(readPcm(dir / "ref.wav")).size());
    EXPECT_TRUE(fs::is_fifo(dir / "fifo.mp3"));
}

// Whatever the format, an output that cannot be written fails with the system's message and
// leaves nothing behind: a missing folder, a folder in the way of the rename, a full device.
TEST_F(RitmoraCw, CompressedFormatsFailLikeWav) {
    fs::create_symlink("/dev/full", dir / "full");
    for (const std::string ext : {".mp3", ".opus", ".ogg"}) {
        SCOPED_TRACE(ext);
        EXPECT_EQ(run("-o missing/x" + ext + " PARIS"), 1);
        EXPECT_EQ(err, "ritmora-cw: missing/x" + ext + ": No such file or directory\n");
        fs::create_directories(dir / ("taken" + ext) / "inside");
        EXPECT_EQ(run("-o taken" + ext + " PARIS"), 1);
        EXPECT_EQ(err, "ritmora-cw: taken" + ext + ": Is a directory\n");
        fs::create_symlink("/dev/full", dir / ("full" + ext));
        EXPECT_EQ(run("-o full" + ext + " PARIS"), 1);
        EXPECT_EQ(err, "ritmora-cw: full" + ext + ": No space left on device\n");
        fs::remove(dir / ("full" + ext));
        EXPECT_EQ(files(), (std::vector<std::string>{"full", "taken" + ext}));
        fs::remove_all(dir / ("taken" + ext));
    }
}

// An extension no format has, or a rate the format cannot hold, is a bad option: status 2, one
// line that names it, and nothing written.
TEST_F(RitmoraCw, UnknownExtensionsAndRatesAreRefused) {
    struct Case {
        const char* args;
        const char* named;
    };
    for (const Case c : {Case{"-o x.flac E", ".flac"}, Case{"-o sub.d/x.M4A E", ".M4A"},
                         Case{"-o x.wav.gz E", ".gz"}, Case{"--rate 96000 -o x.mp3 E", "96000"},
                         Case{"--rate 384000 -o x.ogg E", "384000"}}) {
        EXPECT_EQ(run(c.args), 2) << c.args;
        EXPECT_NE(err.find(c.named), std::string::npos) << c.args << ": " << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    }
    EXPECT_TRUE(files().empty());
}

TEST(ExportOptions, TheExtensionChoosesTheFormat) {
    struct Case {
        const char* output;
        AudioFormat format;
    };
    for (const Case c :
         {Case{"a.wav", AudioFormat::Wav}, Case{"-", AudioFormat::Wav},
          Case{"/dev/stdout", AudioFormat::Wav}, Case{"dir.mp3/take", AudioFormat::Wav},
          Case{".mp3", AudioFormat::Wav}, Case{"sub/..", AudioFormat::Wav},
          Case{"a.Mp3", AudioFormat::Mp3}, Case{"a.b.opus", AudioFormat::Opus},
          Case{"a.OGG", AudioFormat::Vorbis}, Case{"a.oga", AudioFormat::Vorbis}}) {
        const auto parsed = parseExportOptions({"-o", c.output, "E"});
        ASSERT_TRUE(std::holds_alternative<ExportOptions>(parsed)) << c.output;
        EXPECT_EQ(std::get<ExportOptions>(parsed).format, c.format) << c.output;
    }
}
