// The pure parts of self-updating: version order, the manifest's fields and failures, the
// date as the card shows it, the download's hidden file, and the program file's replacement.

#include "../temp_folder.h"
#include "host/old_executable.h"
#include "host/update/replace_executable.h"
#include "host/update/semantic_version.h"
#include "host/update/staged_program_file.h"
#include "host/update/update_manifest.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <variant>
#include <vector>

namespace ritmora::host {
namespace {

// Checks the parts of self-updating that need no network: literal text goes through the parsers,
// and the file tests work in a temporary folder of their own. Formatting a date and reading a
// manifest give a variant with the value at index 0 and the failure text at index 1, so tests
// assert the index before reading either. The file tests go create, append, finish,
// replaceExecutable, release, and `staged` does the first three. `order` turns a comparison into
// -1, 0 or 1, and gives nullopt when either text does not parse.
std::optional<int> order(const char* a, const char* b) {
    const auto x = parseSemanticVersion(a);
    const auto y = parseSemanticVersion(b);
    if (!x || !y)
        return std::nullopt;
    const auto c = compareVersions(*x, *y);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

TEST(SemanticVersion, OrdersByPrecedence) {
    struct Case {
        const char* a;
        const char* b;
        int expected;
    };
    // Number parts compare as numbers, so 0.10.0 is above 0.9.9 and beta.11 above beta.2. A
    // pre-release ranks below its release, a list of identifiers below a longer one that starts
    // with it, and a numeric identifier below a word. What follows `+` does not affect the order.
    const Case cases[] = {
        {"0.7.1", "0.7.1", 0},
        {"0.7.2", "0.7.1", 1},
        {"0.10.0", "0.9.9", 1},
        {"1.0.0", "0.99.99", 1},
        {"1.0.0-alpha", "1.0.0", -1},
        {"1.0.0-alpha", "1.0.0-alpha.1", -1},
        {"1.0.0-alpha.1", "1.0.0-alpha.beta", -1},
        {"1.0.0-beta.2", "1.0.0-beta.11", -1},
        {"1.0.0-rc.1", "1.0.0-beta.11", 1},
        {"1.0.0+build.7", "1.0.0", 0},
    };
    // An empty optional equals no int, so a version that the parser refuses fails its row instead
    // of passing as equal.
    for (const Case& c : cases)
        EXPECT_EQ(order(c.a, c.b), c.expected) << c.a << " vs " << c.b;
}

// A leading zero is refused in the core and in a numeric pre-release identifier alike, a `-` or
// `+` needs something after it, and a leading space is not trimmed.
TEST(SemanticVersion, RefusesWhatIsNotOne) {
    for (const char* text : {"", "0.7", "v0.7.1", "0.7.1.2", "01.2.3", "1.2.x", "1.2.3-",
                             "1.2.3-01", "1.2.3+", " 1.2.3"})
        EXPECT_FALSE(parseSemanticVersion(text)) << '"' << text << '"';
}

// The hour loses its leading zero, the fraction loses trailing zeros but keeps at least one digit,
// and the offset gains seconds: 09:05:07.250-03:00 becomes 9:05:07.25 -03:00:00. A lower-case `t`
// is accepted, and an offset of -00:00 comes out positive.
TEST(UpdateDate, IsWrittenAsTheCardShowsIt) {
    const std::pair<const char*, const char*> cases[] = {
        {"2026-03-01T12:00:00Z", "2026-03-01 12:00:00.0 +00:00:00"},
        {"2026-03-01T09:05:07.250-03:00", "2026-03-01 9:05:07.25 -03:00:00"},
        {"2024-02-29t00:00:00.123456789+05:30", "2024-02-29 0:00:00.123456789 +05:30:00"},
        {"2026-03-01T12:00:00-00:00", "2026-03-01 12:00:00.0 +00:00:00"},
    };
    for (const auto& [in, out] : cases) {
        const auto formatted = formatUpdateDate(in);
        // The streamed message is evaluated only when the assertion fails; on a success
        // std::get<1> would throw.
        ASSERT_EQ(formatted.index(), 0u) << in << ": " << std::get<1>(formatted);
        EXPECT_EQ(std::get<0>(formatted), out);
    }
    // 2026 is not a leap year, so its 29 February is refused while the one of 2024 above passes. A
    // missing time or a missing offset is a failure too, not a default.
    for (const char* bad : {"2026-02-29T12:00:00Z", "2026-13-01T12:00:00Z", "2026-03-01",
                            "2026-03-01T24:00:00Z", "2026-03-01T12:00:00", "1 de março"})
        EXPECT_EQ(formatUpdateDate(bad).index(), 1u) << bad;
}

TEST(UpdateManifest, FailsWithTheFieldThatIsMissing) {
    const std::pair<const char*, std::string> cases[] = {
        {R"({"version":"0.8.0","signature":"s"})",
         "the `url` field was not set on the updater response"},
        {R"({"version":"0.8.0","url":"https://x/f"})",
         "the `signature` field was not set on the updater response"},
        {R"({"version":"0.8.0","platforms":{"windows-x86_64":{"url":"u","signature":"s"}}})",
         "the platform `linux-x86_64` was not found in the response `platforms` object"},
        {R"({"version":"0.8.0","platforms":{"linux-x86_64":{"url":"u"}}})",
         "the `signature` field was not set on the updater response"},
        {R"({"version":"0.8.0","url":"u","signature":"s","pub_date":"ontem"})",
         "invalid value for `pub_date`: "},
    };
    for (const auto& [body, failure] : cases) {
        const auto read = readUpdateManifest(body, "linux-x86_64");
        ASSERT_EQ(read.index(), 1u) << body;
        // Compared as a prefix, because the `pub_date` failure goes on after its colon with detail
        // that is not fixed here.
        EXPECT_TRUE(std::get<1>(read).starts_with(failure)) << std::get<1>(read);
    }
}

// Both entries are complete and differ in both fields, so taking one field from each would fail as
// well.
TEST(UpdateManifest, ThePlatformEntryComesBeforeTheTopLevelOne) {
    const auto read = readUpdateManifest(
        R"({"version":"0.8.0","url":"https://top","signature":"top",)"
        R"("platforms":{"linux-x86_64":{"url":"https://mine","signature":"mine"}}})",
        "linux-x86_64");
    ASSERT_EQ(read.index(), 0u);
    EXPECT_EQ(std::get<0>(read).url, "https://mine");
    EXPECT_EQ(std::get<0>(read).signature, "mine");
}

// The size is range-checked before it becomes an integer: a JSON number can be anything.
TEST(UpdateManifest, TheSizeIsAWholeNumberOfBytes) {
    // The size is pasted in as raw JSON text, so that forms such as 5242880.0 and 1e300 reach the
    // parser as written. The three closing braces end the platform entry, `platforms` and the
    // manifest.
    const auto sizeOf = [](const char* size) {
        return readUpdateManifest(std::string(R"({"version":"0.8.0","platforms":{"linux-x86_64":)"
                                              R"({"url":"https://x/f","signature":"s","size":)") +
                                      size + "}}}",
                                  "linux-x86_64");
    };
    const std::pair<const char*, std::int64_t> good[] = {
        {"0", 0}, {"5242880", 5242880}, {"5242880.0", 5242880}, {"9007199254740992", 1LL << 53}};
    for (const auto& [text, bytes] : good) {
        const auto read = sizeOf(text);
        ASSERT_EQ(read.index(), 0u) << text << ": " << std::get<1>(read);
        EXPECT_EQ(std::get<0>(read).size, bytes) << text;
    }
    // 2^53 passes above, but 2^53 + 1 must fail although it rounds to 2^53 as a double.
    // 18446744073709551615 would turn into -1 if it were cast to a signed 64-bit integer.
    for (const char* bad : {"-1", "1.5", "1e300", "-1e300", "9007199254740993",
                            "18446744073709551615", R"("12")", "null", "true", "[1]"}) {
        const auto read = sizeOf(bad);
        ASSERT_EQ(read.index(), 1u) << bad;
        EXPECT_TRUE(std::get<1>(read).starts_with("invalid value for `size`: ")) << bad;
    }
    // Leaving `size` out is allowed and leaves the field empty, unlike an explicit null, which is
    // refused above.
    const auto none = readUpdateManifest(
        R"({"version":"0.8.0","url":"https://x/f","signature":"s"})", "linux-x86_64");
    ASSERT_EQ(none.index(), 0u);
    EXPECT_FALSE(std::get<0>(none).size);
}

// What the release tool writes into the signature, word for word.
TEST(UpdateManifest, TheTrustedCommentNamesVersionAndPlatform) {
    EXPECT_EQ(updateTrustedComment("0.8.0", "windows-x86_64"), "ritmora 0.8.0 windows-x86_64");
    EXPECT_EQ(updateTrustedComment("1.0.0-rc.1", "linux-aarch64"),
              "ritmora 1.0.0-rc.1 linux-aarch64");
}

TEST(UpdateManifest, ThisBuildHasItsPlatformKey) {
#if defined(__linux__) && defined(__x86_64__)
    EXPECT_EQ(currentPlatformKey(), "linux-x86_64");
#else
    EXPECT_FALSE(currentPlatformKey().empty());
#endif
}

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string contentOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Directory iteration has no fixed order, so the names are sorted to compare with a literal list.
// Hidden files are included.
std::vector<std::string> namesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The new program written to its hidden file beside the old one, as the download does.
std::unique_ptr<StagedProgramFile> staged(const std::filesystem::path& program,
                                          std::string_view content) {
    auto made = StagedProgramFile::create(program);
    if (!std::holds_alternative<std::unique_ptr<StagedProgramFile>>(made))
        return nullptr;
    auto file = std::move(std::get<std::unique_ptr<StagedProgramFile>>(made));
    // Pieces of three bytes make several appends: the 11 bytes of "new program" go as 3, 3, 3 and
    // 2.
    for (std::size_t at = 0; at < content.size(); at += 3) {
        const auto piece = content.substr(at, 3);
        if (file->append({reinterpret_cast<const std::uint8_t*>(piece.data()), piece.size()}))
            return nullptr;
    }
    // finish, like append, gives something true on failure, so the file is handed over only when
    // it is false.
    return file->finish() ? nullptr : std::move(file);
}

TEST(StagedProgramFile, IsHiddenBesideTheProgramAndGoesUnlessPutInPlace) {
    testing::TempFolder folder;
    const std::filesystem::path program = folder.path() / "ritmora";
    std::filesystem::path where;
    {
        auto made = StagedProgramFile::create(program);
        ASSERT_TRUE(std::holds_alternative<std::unique_ptr<StagedProgramFile>>(made));
        auto& file = *std::get<std::unique_ptr<StagedProgramFile>>(made);
        where = file.path();
        EXPECT_EQ(where.parent_path(), folder.path());
        EXPECT_TRUE(where.filename().string().starts_with(".ritmora.update-")) << where;
        // Private while it is written; runnable by all once finished.
        EXPECT_EQ(std::filesystem::status(where).permissions(), std::filesystem::perms(0600));
        const std::string bytes = "new program";
        ASSERT_FALSE(file.append({reinterpret_cast<const std::uint8_t*>(bytes.data()), 11}));
        ASSERT_FALSE(file.finish());
        EXPECT_EQ(file.size(), 11u);
        EXPECT_EQ(contentOf(where), bytes);
        EXPECT_EQ(std::filesystem::status(where).permissions(), std::filesystem::perms(0755));
    }
    // The block's end destroyed `made`, and without a call to release that removes even a finished
    // file.
    EXPECT_FALSE(std::filesystem::exists(where));
    EXPECT_TRUE(namesIn(folder.path()).empty());
}

TEST(ReplaceExecutable, TheNewFileTakesTheNameAndTheOldOneStaysBeside) {
    // Declared before `file`, so the folder outlives it and the hidden file's own clean-up runs
    // first.
    testing::TempFolder folder;
    const std::filesystem::path program = folder.path() / "ritmora";
    std::ofstream(program, std::ios::binary) << "old program";
    // A leftover from a clean-up that failed before goes first.
    std::ofstream(oldExecutablePath(program), std::ios::binary) << "older program";
    auto file = staged(program, "new program");
    ASSERT_TRUE(file);

    EXPECT_FALSE(replaceExecutable(program, file->path()));
    // Called only after the replacement, since until then the object still has to remove the
    // hidden file if something fails.
    file->release();
    EXPECT_EQ(contentOf(program), "new program");
    // "older program" here would mean that the leftover had blocked the move of the old file.
    EXPECT_EQ(contentOf(oldExecutablePath(program)), "old program");
    EXPECT_EQ(std::filesystem::status(program).permissions(), std::filesystem::perms(0755));
    // The full listing also shows that the hidden file was renamed and not copied.
    EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{"ritmora", "ritmora.old.exe"}));
}

TEST(ReplaceExecutable, AFailedRenameLeavesTheProgramAsItWas) {
    testing::TempFolder folder;
    const std::filesystem::path program = folder.path() / "ritmora";
    std::ofstream(program, std::ios::binary) << "old program";
    auto file = staged(program, "new program");
    ASSERT_TRUE(file);
    // Something that is not a file took the hidden file's name: it cannot be renamed over the
    // program.
    std::filesystem::remove(file->path());
    std::filesystem::create_directory(file->path());
    std::ofstream(file->path() / "inside") << "x";

    const std::error_code failure = replaceExecutable(program, file->path());
    EXPECT_TRUE(failure);
    EXPECT_EQ(contentOf(program), "old program");
    // The old program must not be left under its second name, whether it was never moved or was
    // moved back.
    EXPECT_FALSE(std::filesystem::exists(oldExecutablePath(program)));
    std::filesystem::remove_all(file->path());
}

TEST(ReplaceExecutable, AMissingProgramFileChangesNothing) {
    testing::TempFolder folder;
    const std::filesystem::path program = folder.path() / "ritmora";
    auto file = staged(program, "new program");
    ASSERT_TRUE(file);
    // The error code is matched against a portable condition, not a platform's own number.
    EXPECT_EQ(replaceExecutable(program, file->path()), std::errc::no_such_file_or_directory);
    // The hidden file is still there because `file` is alive and was not released.
    EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{file->path().filename().string()}));
}

} // namespace
} // namespace ritmora::host
