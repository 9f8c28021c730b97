/*
 * Runs the host's commands for saving a download, revealing a file and opening an address against
 * a temporary folder, with a launcher that only records. Most tests go through HostCommands::call
 * with a command name and a request, and read back a reply holding either a value or a failure
 * text. The last test takes the typed calls of the interface instead, which clean the file name
 * before the same commands run. Each refusal is checked twice over: by its message, and by nothing
 * having reached the disk or the launcher.
 */
#include "host/download_paths.h"
#include "host/host_calls.h"
#include "host/host_commands.h"
#include "temp_folder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace ritmora::host;
using ritmora::host::testing::TempFolder;

namespace {

// Records what would have been started; a real file manager or browser cannot run here.
class RecordingLauncher : public ShellLauncher {
public:
    // The call is recorded before the outcome is given, so a test sees it even when the launcher
    // is set to fail. An empty result means success.
    std::optional<std::string> showInFileManager(const fs::path& file) override {
        shown.push_back(file);
        return failure;
    }
    std::optional<std::string> openInBrowser(std::string_view url) override {
        opened.emplace_back(url);
        return failure;
    }

    std::vector<fs::path> shown;
    std::vector<std::string> opened;
    // Empty by default. Once set, both launcher calls report this text.
    std::optional<std::string> failure;
};

std::vector<std::uint8_t> bytesOf(std::string_view text) {
    // Built from the iterator range, so zero bytes inside the text are kept.
    return {text.begin(), text.end()};
}

std::string contentOf(const fs::path& file) {
    // Binary mode keeps line endings as they were written, which the byte-for-byte comparisons
    // need.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // A directory iterator gives no particular order, so the names are sorted to be comparable
    // with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

class HostCommandsTest : public ::testing::Test {
protected:
    HostReply save(std::string_view name, std::string_view content = "pdf bytes") {
        const std::vector<std::uint8_t> bytes = bytesOf(content);
        return commands.call("save_download",
                             HostRequest::raw(bytes, {{"x-file-name", std::string(name)}}));
    }
    HostReply reveal(const fs::path& path) {
        return commands.call("reveal_path", HostRequest::arguments({{"path", path.string()}}));
    }

    // Declaration order matters here: downloads is built from temp, folder from downloads, and
    // commands refers to folder and launcher.
    TempFolder temp;
    // Not created up front, so the first save has to make both levels.
    fs::path downloads = temp.path() / "home" / "Downloads";
    std::optional<fs::path> folder = downloads;
    RecordingLauncher launcher;
    // The folder is looked up through the lambda when it is needed, so a test can reset `folder`
    // later and the same commands object then finds no Downloads folder.
    HostCommands commands{[this] { return folder; }, launcher};
};

} // namespace

TEST_F(HostCommandsTest, SavingTheSameNameAgainNumbersTheCopies) {
    for (int k = 0; k < 3; ++k)
        save("Certificado.pdf", "copy " + std::to_string(k));
    for (int k = 0; k < 2; ++k) {
        save("a.b.pdf");
        save("notas");
    }
    EXPECT_EQ(
        namesIn(downloads),
        (std::vector<std::string>{"Certificado (2).pdf", "Certificado (3).pdf", "Certificado.pdf",
                                  "a.b (2).pdf", "a.b.pdf", "notas", "notas (2)"}));
    // The third save, k = 2, landed in copy (3), so its content shows that name and data belong
    // together.
    EXPECT_EQ(contentOf(downloads / "Certificado (3).pdf"), "copy 2");
}

TEST_F(HostCommandsTest, SaveAnswersTheFullPathAndCreatesTheFolder) {
    ASSERT_FALSE(fs::exists(downloads));
    // The length is given because the text holds a zero byte, at which a plain C string would end.
    const std::string content("\x89PNG\r\n\x1a\n\0\xff", 10);
    const HostReply reply = save("sub/dir/x.png", content);
    ASSERT_TRUE(reply.ok()) << *reply.failure;
    EXPECT_EQ(reply.value, (downloads / "x.png").string()) << "only the last component";
    EXPECT_EQ(contentOf(downloads / "x.png"), content);

    const std::vector<std::uint8_t> bytes = bytesOf("y");
    // Backslashes separate folders too, whatever the platform, and the header is found in a
    // different letter case.
    EXPECT_TRUE(
        commands.call("save_download", HostRequest::raw(bytes, {{"X-File-Name", "..\\..\\y.txt"}}))
            .ok());
    // No "sub" folder appears: the leading folders of a name are dropped, not created.
    EXPECT_EQ(namesIn(downloads), (std::vector<std::string>{"x.png", "y.txt"}));
}

// The first case breaks two rules, JSON instead of raw bytes and the name "..", and must answer
// for the body, which shows that it is checked first. A header that is absent or holds unreadable
// characters counts as missing; one that can be read but gives no usable file name counts as bad.
TEST_F(HostCommandsTest, SaveRefusalsInTheirOrder) {
    struct Refusal {
        const char* what;
        HostRequest request;
        std::string_view message;
    };
    const std::vector<std::uint8_t> bytes = bytesOf("x");
    const std::vector<Refusal> refusals = {
        {"JSON arguments", HostRequest{Json{{"bytes", "x"}}, {{"x-file-name", ".."}}},
         failures::expectedRawBytes},
        {"no header", HostRequest::raw(bytes, {}), failures::missingFileName},
        {"a byte of value 200", HostRequest::raw(bytes, {{"x-file-name", "Certificado\xC8.pdf"}}),
         failures::missingFileName},
        {"a line break", HostRequest::raw(bytes, {{"x-file-name", "a\nb.pdf"}}),
         failures::missingFileName},
        {"empty", HostRequest::raw(bytes, {{"x-file-name", ""}}), failures::badFileName},
        {"a dot", HostRequest::raw(bytes, {{"x-file-name", "."}}), failures::badFileName},
        {"two dots", HostRequest::raw(bytes, {{"x-file-name", ".."}}), failures::badFileName},
        {"up a folder", HostRequest::raw(bytes, {{"x-file-name", "a/.."}}), failures::badFileName},
        {"a hidden name", HostRequest::raw(bytes, {{"x-file-name", ".x.png"}}),
         failures::badFileName},
        {"a folder only", HostRequest::raw(bytes, {{"x-file-name", "sub/"}}),
         failures::badFileName},
        {"the root", HostRequest::raw(bytes, {{"x-file-name", "/"}}), failures::badFileName},
        {"a drive", HostRequest::raw(bytes, {{"x-file-name", "C:"}}), failures::badFileName},
        {"a drive-relative name", HostRequest::raw(bytes, {{"x-file-name", "C:x.png"}}),
         failures::badFileName},
        {"a device name", HostRequest::raw(bytes, {{"x-file-name", "nul.pdf"}}),
         failures::badFileName},
    };
    for (const Refusal& refusal : refusals) {
        const HostReply reply = commands.call("save_download", refusal.request);
        EXPECT_EQ(reply.failure, std::optional<std::string>(refusal.message)) << refusal.what;
    }
    EXPECT_FALSE(fs::exists(downloads)) << "nothing written, not even the folder";

    // With a good name and no known Downloads folder, the save fails for the folder alone.
    folder.reset();
    EXPECT_EQ(save("x.pdf").failure, std::optional<std::string>(failures::unknownPath));
}

TEST_F(HostCommandsTest, SystemErrorsAreReportedAsTheSystemWordsThem) {
    // Only the parent is made, so that a plain file can take the place of Downloads and creating
    // the folder fails.
    fs::create_directories(downloads.parent_path());
    std::ofstream(downloads) << "a file where the folder should be";
    EXPECT_EQ(save("x.pdf").failure, std::make_error_code(std::errc::not_a_directory).message());
}

// An existence check that follows links calls a broken link free, and writing to it would then
// create the file outside Downloads. The link itself must count as a taken name, so the save moves
// on to (2).
TEST_F(HostCommandsTest, ALinkInDownloadsIsNeverWrittenThrough) {
    fs::create_directories(downloads);
    const fs::path outside = temp.path() / "outside.pdf";
    fs::create_symlink(outside, downloads / "Certificado.pdf"); // broken: nothing there yet
    const HostReply reply = save("Certificado.pdf", "mine");
    ASSERT_TRUE(reply.ok()) << *reply.failure;
    EXPECT_EQ(reply.value, (downloads / "Certificado (2).pdf").string());
    EXPECT_FALSE(fs::exists(outside));
}

// Tested on the function directly: it only works out a path, and goes on counting until a number
// is free, here past two folders.
TEST(UniqueDownloadPath, AFolderOfThatNameCountsAsTaken) {
    TempFolder temp;
    fs::create_directory(temp.path() / "notas");
    fs::create_directory(temp.path() / "notas (2)");
    EXPECT_EQ(uniqueDownloadPath(temp.path(), "notas"), temp.path() / "notas (3)");
    EXPECT_EQ(uniqueDownloadPath(temp.path(), "nova.txt"), temp.path() / "nova.txt");
}

TEST_F(HostCommandsTest, RevealShowsASavedFile) {
    const HostReply saved = save("Certificado.pdf");
    ASSERT_TRUE(saved.ok());
    const HostReply reply = reveal(saved.value.get<std::string>());
    EXPECT_TRUE(reply.ok());
    // Success carries a JSON null, since there is nothing to hand back.
    EXPECT_EQ(reply.value, nullptr);
    // The folder has to exist for the ".." after it to be resolved on disk.
    fs::create_directory(downloads / "sub");
    EXPECT_TRUE(reveal(downloads / "sub" / ".." / "." / "Certificado.pdf").ok());
    EXPECT_EQ(launcher.shown,
              (std::vector<fs::path>{downloads / "Certificado.pdf", downloads / "Certificado.pdf"}))
        << "the path with its dots resolved";

    // A launcher's error comes back as the reply's failure, word for word.
    launcher.failure = "No such file or directory";
    EXPECT_EQ(reveal(downloads / "Certificado.pdf").failure, launcher.failure);
}

TEST_F(HostCommandsTest, RevealOnlyInsideDownloads) {
    fs::create_directories(downloads);
    std::ofstream(downloads / "kept.pdf") << "x";
    const fs::path outsideFile = temp.path() / "home" / "secret.txt";
    std::ofstream(outsideFile) << "x";
    fs::create_directory(temp.path() / "elsewhere");
    std::ofstream(temp.path() / "elsewhere" / "other.pdf") << "x";
    // Both links lie inside Downloads by name but lead out of it, so comparing the path text alone
    // would accept them. The target has to be resolved first.
    fs::create_symlink(outsideFile, downloads / "link.txt");
    fs::create_directory_symlink(temp.path() / "elsewhere", downloads / "folder");

    // These must all give the same message, so the reply does not tell a missing file from one
    // outside. The neighbour "Downloads2" starts with the same letters as the folder, which a
    // plain string prefix test would take for a match.
    const std::vector<std::pair<const char*, fs::path>> refused = {
        {"outside", outsideFile},
        {"through ..", downloads / ".." / "secret.txt"},
        {"a link out of Downloads", downloads / "link.txt"},
        {"through a linked folder", downloads / "folder" / "other.pdf"},
        {"a missing file", downloads / "gone.pdf"},
        {"the folder itself", downloads},
        {"the folder with a dot", downloads / "."},
        {"a relative path", fs::path("Downloads") / "kept.pdf"},
        {"a neighbour sharing the prefix", temp.path() / "home" / "Downloads2" / "kept.pdf"},
    };
    for (const auto& [what, path] : refused)
        EXPECT_EQ(reveal(path).failure, std::optional<std::string>(failures::onlySavedFiles))
            << what;
    // A request without a "path" argument is answered like a refused path.
    EXPECT_EQ(commands.call("reveal_path", HostRequest::arguments({{"file", "x"}})).failure,
              std::optional<std::string>(failures::onlySavedFiles));
    EXPECT_TRUE(launcher.shown.empty());

    // The file still exists, yet without a known folder there is nothing to compare it with, and
    // the failure is a different one.
    folder.reset();
    EXPECT_EQ(reveal(downloads / "kept.pdf").failure,
              std::optional<std::string>(failures::unknownPath));
}

TEST_F(HostCommandsTest, OpenUrlOnlyForHttpsAndUnchanged) {
    // Quotes, spaces and shell characters must reach the launcher exactly as given, with no
    // escaping or trimming.
    const std::string address = "https://ritmora.com.br/guia?a=1&b='2' \"; rm -rf ~";
    EXPECT_TRUE(commands.call("open_url", HostRequest::arguments({{"url", address}})).ok());
    // The prefix is matched exactly: upper case, a leading space or a single slash is enough to be
    // refused.
    for (const char* refused :
         {"http://ritmora.com.br", "HTTPS://ritmora.com.br", "Https://ritmora.com.br",
          " https://ritmora.com.br", "https:/x", "file:///etc/passwd", "javascript:alert(1)", ""})
        EXPECT_EQ(commands.call("open_url", HostRequest::arguments({{"url", refused}})).failure,
                  std::optional<std::string>(failures::onlyHttps))
            << refused;
    // A number where text is expected is a refusal too, not an exception.
    EXPECT_EQ(commands.call("open_url", HostRequest::arguments({{"url", 7}})).failure,
              std::optional<std::string>(failures::onlyHttps));
    EXPECT_EQ(launcher.opened, std::vector<std::string>{address});

    EXPECT_EQ(commands.call("check_disk", {}).failure,
              std::optional<std::string>(failures::unknownCommand));
}

// The interface's save cleans the name before sending it: the accent is reduced to its plain
// letter, and the slash and brackets are dropped. The slash therefore no longer splits the name,
// and "PU2ABC/P (Zé)" is saved as "PU2ABCP Ze" instead of losing all before the slash.
TEST_F(HostCommandsTest, TheInterfaceCallsSanitiseAndPassTheAnswersOn) {
    const std::vector<std::uint8_t> bytes = bytesOf("png");
    const ritmora::host::SavedFile saved =
        saveDownload(commands, "Certificado Ritmora - PU2ABC/P (Zé).png", bytes, "image/png");
    ASSERT_TRUE(saved.path) << saved.failure;
    EXPECT_EQ(*saved.path, (downloads / "Certificado Ritmora - PU2ABCP Ze.png").string());

    // None of these letters survives the cleaning, so the command gets no usable name and its own
    // refusal is passed on.
    const ritmora::host::SavedFile refused = saveDownload(commands, "Иван", bytes, "image/png");
    EXPECT_FALSE(refused.path);
    EXPECT_EQ(refused.failure, failures::badFileName) << "nothing is left of the name";

    // Here an empty optional means success, and a text is the reason for failure.
    EXPECT_EQ(revealPath(commands, *saved.path), std::nullopt);
    EXPECT_EQ(revealPath(commands, "/etc/passwd"),
              std::optional<std::string>(failures::onlySavedFiles));
    EXPECT_EQ(openUrl(commands, "https://ritmora.com.br"), std::nullopt);
    EXPECT_EQ(openUrl(commands, "http://ritmora.com.br"),
              std::optional<std::string>(failures::onlyHttps));
    // One entry each: the refused path and address never got as far as the launcher.
    EXPECT_EQ(launcher.shown.size(), 1u);
    EXPECT_EQ(launcher.opened, std::vector<std::string>{"https://ritmora.com.br"});
}
