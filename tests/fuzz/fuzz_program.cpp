// Random key streams through the whole program, from the main menu into every submenu,
// calculation screen, the DOS operations and the damage module, on the virtual platform. Record
// files are written in a directory of the fuzzer's own; the command interpreter and the printer
// are the virtual platform's, so nothing outside that directory is touched.
//
// Checked for every stream: no crash and no sanitizer report (the build), no hang (a bounded
// number of waits for keys), the pop-up stack the same at every return to the main menu as it was
// the first time, at most ten windows open at any present, every record file in the directory
// made of its header and whole blocks only with the case of each damage block beside it and a
// report that is a whole PDF, every picture saved there whole, and every case saved beside a case
// record giving its block again through the command line.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "app/app.h"
#include "cli/command_line.h"
#include "app/main_menu.h"
#include "platform/beside_record.h"
#include "platform/fatal.h"
#include "support/file_bytes.h"
#include "support/record_check.h"
#include "core/journal.h"
#include "file_checks.h"
#include "stream_platform.h"
#include "work_directory.h"

namespace {

namespace fs = std::filesystem;
using velmar::fuzz::DecodeStream;
using velmar::fuzz::StreamPlatform;
using velmar::fuzz::WorkDirectory;

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "invariant broken: %s\n", what.c_str());
    std::abort();
}

// Keys fed over the whole run, reported at exit (scripts/fuzz adds up the workers' reports).
struct Totals {
    unsigned long long keys = 0;
    unsigned long long streams = 0;
};
Totals& RunTotals() {
    static Totals totals;
    return totals;
}

void ReportTotals() {
    if (const char* log = std::getenv("VELMAR_FUZZ_KEY_LOG"); log != nullptr && *log != '\0') {
        if (std::FILE* f = std::fopen(log, "a")) {
            std::fprintf(f, "%llu keys %llu streams\n", RunTotals().keys, RunTotals().streams);
            std::fclose(f);
        }
    }
    std::error_code ignored;
    if (!WorkDirectory().empty()) fs::remove_all(WorkDirectory(), ignored);
}

// The picture that ShowIt saves beside a case record: a PNG from its signature to its closing
// chunk. (A session record given the picture's name later gets its blocks appended after it.)
std::optional<std::string> PictureFault(const std::string& bytes) {
    static const std::string kEnd("IEND\xAE\x42\x60\x82", 8);
    if (bytes.find(kEnd) == std::string::npos) return "a picture without its end";
    return std::nullopt;
}

// Every line of a journal is one Velmar wrote, chained to the line before it.
std::optional<std::string> JournalFault(const std::string& bytes) {
    for (const velmar::core::JournalLineRead& line : velmar::core::ReadJournal(bytes).lines)
        if (!line.entry || !line.chained) return "line " + std::to_string(line.lineNumber) + ": " + line.problem;
    return std::nullopt;
}

void CheckAndClearRecords() {
    static const std::string kPngSignature("\x89PNG\r\n\x1A\n", 8);
    std::error_code error;
    // All are checked before any is removed: a case file is checked against its record.
    std::vector<fs::directory_entry> entries;
    for (const fs::directory_entry& entry : fs::directory_iterator(WorkDirectory(), error)) entries.push_back(entry);
    for (const fs::directory_entry& entry : entries) {
        if (entry.is_regular_file()) {
            const std::string bytes = velmar::test::Slurp(entry.path());
            const auto fault = entry.path().extension() == ".journal" ? JournalFault(bytes)
                               : bytes.rfind(kPngSignature, 0) == 0 ? PictureFault(bytes)
                               : bytes.rfind("case = ", 0) == 0 ? velmar::fuzz::CaseFileFault(entry.path())
                                                                 : velmar::fuzz::RecordAndReportFault(entry.path());
            if (fault) Fail("file \"" + entry.path().filename().string() + "\": " + *fault);
        }
    }
    for (const fs::directory_entry& entry : entries) fs::remove_all(entry.path(), error);
}

void RunStream(const std::uint8_t* data, std::size_t size) {
    const velmar::fuzz::Stream stream = DecodeStream(data, size);
    StreamPlatform platform(stream);
    velmar::app::App app(platform);

    std::optional<std::size_t> mainMenuDepth;
    auto atMainMenu = [&](const char* when) {
        const std::size_t depth = app.ui.windows.PopupStack.size();
        if (!mainMenuDepth) mainMenuDepth = depth;
        if (depth != *mainMenuDepth)
            Fail(std::string("pop-up stack ") + when + ": " + std::to_string(depth) + " windows, was " +
                 std::to_string(*mainMenuDepth));
    };
    velmar::app::MainMenuActions actions = velmar::app::DefaultMainMenuActions();
    for (velmar::app::MainMenuAction& action : actions) {
        action = [inner = action, &atMainMenu](velmar::app::App& a) {
            atMainMenu("before a main-menu item");
            inner(a);
            atMainMenu("after a main-menu item");
        };
    }
    platform.onPresent = [&](const velmar::test::VirtualPlatform&) {
        if (app.ui.windows.PopupStack.size() > static_cast<std::size_t>(velmar::ui::kMaxPopups))
            Fail("more than ten windows open");
    };

    try {
        const int code = velmar::app::RunApp(app, actions);
        if (code != 0) Fail("QUIT ended with code " + std::to_string(code));
        atMainMenu("after QUIT");
    } catch (const velmar::test::ScriptExhausted&) {
        // The stream is used up: the run ends wherever it stands.
    } catch (const velmar::FatalExit& stop) {
        // A record file that cannot be written stops the program, as it must; any other fatal
        // stop (a misused form, a broken picture) is a fault.
        if (std::string(stop.what()).rfind("Runtime error ", 0) != 0)
            Fail(std::string("fatal stop: ") + stop.what());
    }
    // VELMAR_FUZZ_SHOW=1: the last screen and the files of the run, to see where a seed leads.
    if (const char* show = std::getenv("VELMAR_FUZZ_SHOW"); show != nullptr && *show == '1') {
        std::fprintf(stderr, "%s%lu keys fed, %zu left\n", platform.dump().c_str(), platform.keysFed(),
                     platform.keysLeft());
        std::error_code error;
        for (const fs::directory_entry& entry : fs::directory_iterator(WorkDirectory(), error))
            std::fprintf(stderr, "file %s, %ju bytes\n", entry.path().filename().c_str(),
                         static_cast<std::uintmax_t>(entry.file_size(error)));
    }
    RunTotals().keys += platform.keysFed();
    RunTotals().streams += 1;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    velmar::fuzz::MakeWorkDirectory("velmar-fuzz-");
    std::atexit(ReportTotals);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const velmar::fuzz::InWorkDirectory inside;
    RunStream(data, size);
    CheckAndClearRecords();
    return 0;
}
