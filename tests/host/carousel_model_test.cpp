// The carousel's entries and file work: stepping, the batch calls, saves, setting aside, the
// safe copy and the kept names, over a fake carousel window.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "host/carousel_files_internal.h"
#include "host/carousel_model_internal.h"
#include "host/engine_state.h"
#include "host_fixture.h"
#include "model/host_data_file.h"
#include "model/host_data_set.h"
#include "platform/hostsvc/host_services.h"
#include "platform/hostsvc/workdir.h"
#include "support/host_data_writer.h"

namespace hosttest {
namespace {

namespace rec = support::rec;
using host::CarouselSeams;

// What the carousel window would have done.
struct FakeWindow {
    // The calls are kept in order, so shown.back() is the file shown last.
    std::vector<std::string> shown;
    std::vector<std::string> strip;
    std::map<int32_t, bool> enabled;
    std::map<int32_t, std::string> texts;
    int closes = 0;
    // These two and the prefix are the answers a test sets before the call; the fields above only
    // record.
    bool openMade = true;
    bool dialogAccepts = true;
    // Left empty, the prefix the model suggests stands.
    std::string typedPrefix;
};

// The lambdas capture nothing and reach the window through the context pointer. The window must
// therefore outlive the model; w_ does, being a member of the fixture, while the models are locals
// of the test bodies.
CarouselSeams Seams(FakeWindow* w) {
    CarouselSeams s;
    s.context = w;
    s.showFile = [](void* c, const char* f) { static_cast<FakeWindow*>(c)->shown.push_back(f); };
    s.stripAdd = [](void* c, const char* t) { static_cast<FakeWindow*>(c)->strip.push_back(t); };
    s.stripRemove = [](void* c, int16_t i) {
        auto& v = static_cast<FakeWindow*>(c)->strip;
        v.erase(v.begin() + i);
    };
    s.enableMenu = [](void* c, int32_t id, bool on) { static_cast<FakeWindow*>(c)->enabled[id] = on; };
    s.menuText = [](void* c, int32_t id, const char* t) { static_cast<FakeWindow*>(c)->texts[id] = t; };
    s.postClose = [](void* c) { ++static_cast<FakeWindow*>(c)->closes; };
    // An answer of 1 tells the model that a chart window took the file, after which the model
    // drops the entry but leaves the file on disk.
    s.openInChartWindow = [](void* c, const host::CarouselEntryRec&) -> int16_t {
        return static_cast<FakeWindow*>(c)->openMade ? 1 : 0;
    };
    s.runSaveAllDialog = [](void* c, const std::string&, std::string* prefix) -> int16_t {
        auto* w = static_cast<FakeWindow*>(c);
        if (!w->typedPrefix.empty()) *prefix = w->typedPrefix;
        return w->dialogAccepts ? 1 : 0;
    };
    return s;
}

// A small complete data set: one series, one row and one cell, closed by its end record. The title
// is what the strip and the chart lookups show later.
support::DataSet Titled(int32_t id, const std::string& title) {
    return {id,
            {rec::ChartKind(1), rec::DataSetTitle(title), rec::SeriesCount(1), rec::RowCount(1), rec::Cell(1, 1, 3),
             rec::EndOfDataSet()}};
}

bool Exists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

class CarouselModelTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        hostsvc::SetWorkDir(work_.Path());
        model::HdfResetStatus();
        // The copy faults are global, so they are cleared before and after each test; a test that
        // stops halfway would otherwise make the next one's saves fail.
        host::SetCarouselCopyFaults({});
    }
    void TearDown() override {
        host::SetCarouselCopyFaults({});
        hostsvc::ClearAnswers();
        // Runs while the private work folder is still set, since the spooled data sets lie there.
        model::HdfCleanUp();
        hostsvc::SetWorkDir("");
        HostTest::TearDown();
    }
    std::string HostFile(const std::vector<support::DataSet>& sets, const std::string& name = "in.hdf") {
        support::HostDataFile file;
        for (const auto& d : sets) file.AddDataSet(d);
        std::string path = scratch_.File(name);
        // The unnamed stream closes at the end of the statement, so the file is complete before
        // its path is returned. Both Build() calls stand in this one expression, which keeps any
        // temporary bytes alive until write has taken them.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(file.Build().data()),
                                                   static_cast<std::streamsize>(file.Build().size()));
        return path;
    }
    // A carousel of three charts "1:First", "2:Second", "3:Third".
    void AddThree(host::CarouselModel& c) {
        // The model deletes the file once it is read, so a test can call this again for a second
        // model under the same file name.
        c.AddHostDataFile(HostFile({Titled(1, "1:First"), Titled(2, "2:Second"), Titled(3, "3:Third")}).c_str());
    }
    // The 72 bytes hold the longest title an entry keeps, 70 characters, and its terminator.
    std::string Name(const host::CarouselModel& c) {
        char buffer[72] = {};
        return c.GetChartName(buffer) ? buffer : "(none)";
    }
    support::ScratchFolder work_;
    FakeWindow w_;
};

TEST_F(CarouselModelTest, ThreeChartsStepAround) {
    host::CarouselModel c(Seams(&w_));
    AddThree(c);
    ASSERT_EQ(c.count(), 3);
    EXPECT_EQ(w_.strip, (std::vector<std::string>{"1:First", "2:Second", "3:Third"}));
    EXPECT_TRUE(w_.enabled[host::kCmdNextChart]);
    EXPECT_TRUE(w_.enabled[host::kCmdPrint]);
    EXPECT_EQ(c.current(), 0);
    EXPECT_FALSE(Exists(scratch_.File("in.hdf")));  // the host data file is deleted
    // Stepping wraps at both ends: from 0 back to 2, then from 2 on to 0.
    c.ShowPrevious();
    EXPECT_EQ(c.current(), 2);
    c.ShowNext();
    EXPECT_EQ(c.current(), 0);  // next on the last shows the first
    EXPECT_EQ(w_.shown.back(), c.CurrentEntry()->fileName);
    // The whole title is not needed: "2:Sec" finds "2:Second" at position 1. With no such chart
    // the answer is 0.
    EXPECT_EQ(c.ShowChart("2:Sec"), 1);
    EXPECT_EQ(c.GetWord18(), 1);
    EXPECT_EQ(c.ShowChart("4:x"), 0);
}

TEST_F(CarouselModelTest, BatchSavesAndDiscards) {
    host::CarouselModel c(Seams(&w_));
    AddThree(c);
    EXPECT_EQ(c.SaveChartAs(scratch_.File("a.cht").c_str()), 1);
    EXPECT_EQ(c.SaveChartAs(scratch_.File("b.cht").c_str()), 1);
    // Saving and discarding move on differently. After two saves the position is still 0 but names
    // the third chart. Discards raise the position until it equals the count, 3; no chart is
    // current there, so there is no name and a save answers 0.
    EXPECT_EQ(c.current(), 0);
    EXPECT_EQ(Name(c), "3:Third");
    struct stat st;
    ASSERT_EQ(stat(scratch_.File("a.cht").c_str(), &st), 0);
    EXPECT_GT(st.st_size, 0);  // the first chart, written out of memory

    host::CarouselModel d(Seams(&w_));
    AddThree(d);
    d.DiscardChart();
    d.DiscardChart();
    EXPECT_EQ(Name(d), "3:Third");
    d.DiscardChart();
    d.DiscardChart();
    d.DiscardChart();  // stops at the count
    EXPECT_EQ(d.current(), 3);
    EXPECT_EQ(Name(d), "(none)");
    EXPECT_EQ(d.SaveChartAs(scratch_.File("c.cht").c_str()), 0);
}

TEST_F(CarouselModelTest, ProductionOutputReportedOnlyAfterTheCopy) {
    host::Engine().prodMode = 1;
    host::CarouselModel c(Seams(&w_));
    AddThree(c);
    size_t before = hostsvc::ProdOutputReports().size();
    // The folder does not exist, so the copy fails and must not be reported. The failed save also
    // costs no chart: SaveNumbered below still writes all three and adds one report for each.
    EXPECT_EQ(c.SaveChartAs(scratch_.File("missing/x.cht").c_str()), 0);
    EXPECT_EQ(hostsvc::ProdOutputReports().size(), before);
    std::string prefix = scratch_.File("OUT");
    EXPECT_EQ(c.SaveNumbered(prefix), 1);
    for (int n = 1; n <= 3; ++n) EXPECT_TRUE(Exists(prefix + std::to_string(n) + ".cht")) << n;
    EXPECT_EQ(hostsvc::ProdOutputReports().size(), before + 3);
    // One close is asked for after the whole batch, not one for each chart.
    EXPECT_EQ(w_.closes, 1);
    host::Engine().prodMode = 0;
}

TEST_F(CarouselModelTest, SavingUnderItsOwnNameKeepsTheChart) {
    host::CarouselModel c(Seams(&w_));
    AddThree(c);
    c.ShowAt(1);  // a spooled chart
    std::string own = c.CurrentEntry()->fileName;
    std::ifstream in(own, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    // Without this check, a chart emptied before the save would compare equal to itself afterwards
    // and the test would pass for nothing.
    ASSERT_FALSE(bytes.empty());
    // Here source and target are one file. Opening the target for writing first would empty the
    // source, so the copy has to notice this and leave the bytes alone.
    EXPECT_EQ(c.SaveChartAs(own.c_str()), 1);
    std::ifstream again(own, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(again)), {}), bytes);
    // The same file by another path is the same file.
    std::string other = c.CurrentEntry()->fileName;
    // Turns "/dir/name" into "/dir/./name". The two strings differ but name one file, so comparing
    // the paths as text is not enough.
    std::string dotted = other.substr(0, other.rfind('/')) + "/./" + other.substr(other.rfind('/') + 1);
    EXPECT_EQ(c.SaveChartAs(dotted.c_str()), 1);
    EXPECT_TRUE(Exists(other));
}

TEST_F(CarouselModelTest, CopyFaultsLeaveNoPartialTargetAndKeepTheOld) {
    std::string from = scratch_.File("from.cht"), to = scratch_.File("to.cht");
    std::ofstream(from) << std::string(40000, 'x');
    std::ofstream(to) << "old";
    struct Case {
        host::CarouselCopyFaults faults;
        int32_t message;
    };
    // Each case switches on a single fault and expects its own message number, so a failure points
    // to one step of the copy.
    const Case cases[] = {{{true, 0, false, false}, 7142},
                          {{false, 1, false, false}, 7140},
                          {{false, 0, true, false}, 7177},
                          {{false, 0, false, true}, 7139}};
    messages_.answer = 1;  // the retry question: give up
    for (const Case& k : cases) {
        // Cleared on each turn, so that MessageIds() holds just the message of this case.
        messages_.messages.clear();
        host::SetCarouselCopyFaults(k.faults);
        EXPECT_EQ(host::CarouselCopyFile(from.c_str(), to.c_str()), 0);
        EXPECT_EQ(MessageIds(), std::vector<int32_t>{k.message});
        std::ifstream kept(to);
        // The target must still hold its old text after each failure, so the copy may not write
        // over it before the new contents are complete.
        EXPECT_EQ(std::string((std::istreambuf_iterator<char>(kept)), {}), "old");
    }
    host::SetCarouselCopyFaults({});
    messages_.messages.clear();
    EXPECT_EQ(host::CarouselCopyFile(scratch_.File("none.cht").c_str(), to.c_str()), 0);
    EXPECT_EQ(MessageIds(), std::vector<int32_t>{7138});

    // A read error retried goes on where it stopped.
    messages_.answer = 0;
    // The read fails once and the answer 0 retries it. Exactly 40000 characters in the target show
    // that no block was lost or written twice on the way.
    host::SetCarouselCopyFaults({false, 1, false, false});
    EXPECT_EQ(host::CarouselCopyFile(from.c_str(), to.c_str()), 1);
    std::ifstream copied(to);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(copied)), {}), std::string(40000, 'x'));
    int files = 0;
    for (const auto& name : {"from.cht", "to.cht"}) files += Exists(scratch_.File(name));
    EXPECT_EQ(files, 2);
}

TEST_F(CarouselModelTest, SetAsideOpenAndRestore) {
    host::CarouselModel c(Seams(&w_));
    AddThree(c);
    // The name is copied out first, because the entry and its file are deleted when a second chart
    // is set aside.
    std::string first = c.CurrentEntry()->fileName;
    c.RemoveCurrent(1);
    EXPECT_EQ(c.held()->fileName, first);
    EXPECT_TRUE(w_.enabled[host::kCmdRestoreHeld]);
    std::string second = c.CurrentEntry()->fileName;
    // Only one chart can be held. Of the three, the first is now deleted, the second is held and
    // the third is left alone, so there is nothing to step to.
    c.RemoveCurrent(1);  // the chart held before is deleted with its file
    EXPECT_FALSE(Exists(first));
    EXPECT_EQ(c.held()->fileName, second);
    EXPECT_FALSE(w_.enabled[host::kCmdNextChart]);  // one left
    c.RestoreHeld();
    EXPECT_EQ(c.count(), 2);
    // Restoring puts the position on 1, the second of the two charts, and leaves nothing held.
    EXPECT_EQ(c.current(), 1);
    EXPECT_FALSE(w_.enabled[host::kCmdRestoreHeld]);

    std::string opened = c.CurrentEntry()->fileName;
    c.OpenInChartWindow();
    EXPECT_EQ(c.count(), 1);
    EXPECT_TRUE(Exists(opened));  // the chart window has it now
    // The fake window takes no charge of the file it is offered, so the test removes it.
    std::remove(opened.c_str());
}

TEST_F(CarouselModelTest, UnusableFilesCloseTheCarousel) {
    host::CarouselModel c(Seams(&w_));
    std::string bad = scratch_.File("bad.hdf");
    std::ofstream(bad) << "not a host data file";
    // No chart comes out of this file, so the empty carousel reports it and asks once to be
    // closed.
    c.AddHostDataFile(bad.c_str());
    EXPECT_EQ(MessageIds(), std::vector<int32_t>{7450});
    EXPECT_EQ(w_.closes, 1);
}

TEST_F(CarouselModelTest, KeptNamesSkipExistingFiles) {
    host::CarouselModel c(Seams(&w_));
    AddThree(c);
    std::string keep = scratch_.Path() + "/kept";
    mkdir(keep.c_str(), 0700);
    std::ofstream(keep + "/chfil0.cht") << "earlier run";
    std::ofstream(keep + "/chfil2.cht") << "earlier run";
    // Numbers already in use are passed over, not written over: with 0 and 2 taken, the three
    // charts become chfil1, chfil3 and chfil4. The carousel then has no entries left.
    c.RenameFiles(keep);
    EXPECT_EQ(c.count(), 0);
    for (const char* name : {"chfil1.cht", "chfil3.cht", "chfil4.cht"}) EXPECT_TRUE(Exists(keep + "/" + name)) << name;
    std::ifstream old(keep + "/chfil0.cht");
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(old)), {}), "earlier run");
}

TEST_F(CarouselModelTest, SaveAllJoinsNamesLiterally) {
    host::CarouselModel c(Seams(&w_));
    AddThree(c);
    std::string dir = scratch_.Path() + "/all";
    mkdir(dir.c_str(), 0700);
    // The toolkit is given the address of dir, so dir must live until the choice is taken back
    // below. A choice left in place would also answer the directory question in later tests.
    toolkit::SetScriptedChoice(&dir);
    // A prefix that would act as a conversion if it were used as a printf format; it has to appear
    // unchanged in the names, as in "%n1.cht".
    w_.typedPrefix = "%n";
    EXPECT_EQ(c.SaveAll(), 1);
    toolkit::SetScriptedChoice(nullptr);
    for (int n = 1; n <= 3; ++n) EXPECT_TRUE(Exists(dir + "/%n" + std::to_string(n) + ".cht")) << n;
    ASSERT_FALSE(messages_.messages.empty());
    EXPECT_EQ(messages_.messages.back().id, 7170);
    // The closing message has to contain the number of charts saved.
    EXPECT_NE(messages_.messages.back().text.find('3'), std::string::npos);
    EXPECT_EQ(w_.closes, 1);
}

TEST_F(CarouselModelTest, SaveAllCancelledKeepsEverything) {
    host::CarouselModel c(Seams(&w_));
    AddThree(c);
    // A position other than the first, so that a cancelled save which went back to the start would
    // show.
    c.ShowAt(2);
    EXPECT_EQ(c.SaveAll(), 0);  // no directory chosen
    EXPECT_EQ(c.count(), 3);
    EXPECT_EQ(c.current(), 2);
}

TEST(CarouselFilesTest, PrefixFilterAndNames) {
    int32_t dropped = 0;
    // The second result is the position, counted from 1, of the last character dropped: the ':' of
    // "a.b:c" is the fourth. Cutting to five characters does not count as dropping, so "abcdefg"
    // gives 0.
    EXPECT_EQ(host::FilterSaveAllPrefix("a.b:c", &dropped), "abc");
    EXPECT_EQ(dropped, 4);
    EXPECT_EQ(host::FilterSaveAllPrefix("abcdefg", &dropped), "abcde");
    EXPECT_EQ(dropped, 0);
    EXPECT_EQ(host::FilterSaveAllPrefix("a/b c\\%", &dropped), "abc%");
    EXPECT_EQ(dropped, 6);
    EXPECT_EQ(host::SaveAllFileName("/d", "%s%d", 2), "/d/%s%d2.cht");
    // A slash already at the end of the directory is not doubled.
    EXPECT_EQ(host::SaveAllFileName("/d/", "P", 10), "/d/P10.cht");
}

TEST(CarouselFilesTest, ExistingNamesAndElidedDirectory) {
    support::ScratchFolder dir;
    std::ofstream(dir.File("P7.cht")) << "x";
    EXPECT_TRUE(host::SaveAllNamesTaken(dir.Path(), "P"));
    EXPECT_FALSE(host::SaveAllNamesTaken(dir.Path(), "Q"));
    EXPECT_FALSE(host::SaveAllNamesTaken(dir.Path(), "P*"));  // literal, not a pattern
    // With 7 units a character the full path of 27 characters takes 189 and fits in 280. The later
    // limits equal the shortened texts exactly, 21 characters in 147 and 14 in 98, so a text as
    // wide as the limit still fits and no more leading folders are dropped than needed.
    auto measure = [](const std::string& s) { return static_cast<int32_t>(s.size()) * 7; };
    EXPECT_EQ(host::ElideDirectory("/home/user/charts/2026/june", 7 * 40, measure), "/home/user/charts/2026/june");
    EXPECT_EQ(host::ElideDirectory("/home/user/charts/2026/june", 7 * 21, measure), "/.../charts/2026/june");
    EXPECT_EQ(host::ElideDirectory("/home/user/charts/2026/june", 7 * 14, measure), "/.../2026/june");
}

}  // namespace
}  // namespace hosttest
