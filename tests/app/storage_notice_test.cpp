/*
 * Checks the Portuguese texts that tell the learner what became of their saved data. storageNotice
 * joins a sentence for each problem it is told of, cannotSaveNotice words one save fault for a
 * given path, and withNotice puts a later notice after the one already showing. Fragments are
 * matched where only the gist matters, whole strings where order, spacing or repetition does.
 */
#include "app/storage_notice.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using ritmora::app::storageNotice;

TEST(StorageNotice, SaysWhatHappenedToTheSavedData) {
    // With no file moved aside and saving possible there is nothing to tell, so the text is empty
    // and the path goes unmentioned.
    EXPECT_EQ(storageNotice(std::nullopt, true, "/d/ritmora.sqlite3"), "");
    // The third argument differs from the moved file's name, so finding that name below proves it
    // came from the first argument.
    const std::string moved =
        storageNotice(std::string("/d/ritmora.sqlite3.damaged-20261220T060000Z"), true, "/d/x");
    EXPECT_NE(moved.find("danificados"), std::string::npos);
    EXPECT_NE(moved.find("/d/ritmora.sqlite3.damaged-20261220T060000Z"), std::string::npos);
    const std::string unsaved = storageNotice(std::nullopt, false, "/ro/ritmora.sqlite3");
    EXPECT_NE(unsaved.find("/ro/ritmora.sqlite3"), std::string::npos);
    EXPECT_NE(unsaved.find("nada do que você fizer agora será salvo"), std::string::npos);
}

TEST(StorageNotice, SaysOnceThatADamagedRecordWasKeptAside) {
    const std::string sentence = "Um registro salvo estava danificado e não pôde ser lido; uma "
                                 "cópia foi guardada e o Ritmora começou com os valores padrão.";
    EXPECT_EQ(storageNotice(std::nullopt, true, "/d/x", true), sentence);
    const std::string both = storageNotice(
        std::string("/d/ritmora.sqlite3.damaged-20261220T060000Z"), true, "/d/x", true);
    // The leading space shows that another sentence stands before this one, so the record's
    // sentence comes last.
    EXPECT_TRUE(both.ends_with(" " + sentence)) << both;
    // The first and last occurrence coincide only when the sentence appears once; the check above
    // already rules out that both searches found nothing.
    EXPECT_EQ(both.find(sentence), both.rfind(sentence));
    EXPECT_NE(both.find("/d/ritmora.sqlite3.damaged-20261220T060000Z"), std::string::npos);
    // Being unable to save outweighs the damaged-record flag. The singular searched for here is
    // also the start of "danificados", so neither wording may appear.
    EXPECT_EQ(storageNotice(std::nullopt, false, "/ro/x", true).find("danificado"),
              std::string::npos)
        << "nothing is kept in a run that cannot save";
}

TEST(StorageNotice, SaysThatRecordsThatCouldNotBeReadAreNotWrittenOver) {
    const std::string sentence =
        "Não foi possível ler parte dos seus dados salvos agora. Nada será gravado por cima "
        "deles enquanto não puderem ser lidos; feche o Ritmora e abra de novo.";
    EXPECT_EQ(storageNotice(std::nullopt, true, "/d/x", false, true), sentence);
    // With all the problems at once, the unreadable-records sentence closes the text and the
    // damaged-record one is still present.
    const std::string all = storageNotice(
        std::string("/d/ritmora.sqlite3.damaged-20261220T060000Z"), true, "/d/x", true, true);
    EXPECT_TRUE(all.ends_with(" " + sentence)) << all;
    EXPECT_NE(all.find("danificado e não pôde ser lido"), std::string::npos) << all;
    // The last two flags are independent: a damaged record alone must not claim that records could
    // not be read.
    EXPECT_EQ(storageNotice(std::nullopt, true, "/d/x", true, false).find("Não foi possível ler"),
              std::string::npos);
}

TEST(StorageNotice, SaysWhyChangesCannotBeSavedAndWhatBecomesOfThem) {
    using ritmora::app::cannotSaveNotice;
    using ritmora::state::SaveFault;
    // The fragments hold what differs between faults: a read-only file loses new changes, while a
    // full disk keeps them until the program is closed.
    const struct {
        SaveFault fault;
        const char* says;
    } cases[] = {
        {SaveFault::ReadOnly, "só pode ser lido, não alterado. O Ritmora funciona normalmente, "
                              "mas nada do que você fizer agora será salvo."},
        {SaveFault::DiskFull, "o disco está cheio. O Ritmora funciona normalmente e guarda o que "
                              "você fizer até ser fechado; libere espaço"},
        {SaveFault::WriteFailed, "a gravação no arquivo falhou."},
    };
    std::vector<std::string> seen;
    for (const auto& c : cases) {
        const std::string notice = cannotSaveNotice(c.fault, "/home/a/ritmora.sqlite3");
        SCOPED_TRACE(notice);
        EXPECT_TRUE(notice.starts_with("Não foi possível salvar os dados em "
                                       "/home/a/ritmora.sqlite3: "));
        EXPECT_NE(notice.find(c.says), std::string::npos);
        // Comparing with the earlier notices covers each pair once: the third is checked against
        // the first two.
        for (const std::string& other : seen)
            EXPECT_NE(notice, other);
        seen.push_back(notice);
    }
}

TEST(StorageNotice, ANoticeMetLaterFollowsTheOneShowing) {
    using ritmora::app::withNotice;
    EXPECT_EQ(withNotice("", "Depois."), "Depois.");
    EXPECT_EQ(withNotice("Antes.", "Depois."), "Antes. Depois.");
    // A notice that already ends the showing text is not added again, and an empty one, as below,
    // leaves no trailing space.
    EXPECT_EQ(withNotice("Antes. Depois.", "Depois."), "Antes. Depois.") << "said once";
    EXPECT_EQ(withNotice("Antes.", ""), "Antes.");
}
