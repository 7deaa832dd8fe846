// Every figure of a study, to the last bit, for fixed seeds: the samples a study draws and what
// it makes of them must not move when the sampling, the threads or the buffers change. Each case
// is a command whose study (the JSON's "study" object) is reduced to the sorted bit patterns of
// all its numbers and compared with the digest the figures had when they were checked by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/command_line.h"

namespace velmar::cli {
namespace {

// Three uncertain inputs of 30 (the engine takes an output for each of the 30 per sample): a
// normal spread, a triangular range and another normal spread.
const char* const kCaseThreeUncertain =
    "case = A-17\n"
    "vehicle1.size = 1\nvehicle1.weight = 3000\nvehicle1.cdc = 12fdew2\nvehicle1.pdof = -20+-5\n"
    "vehicle1.stiffness = 3\nvehicle1.crash-l = 58..60..62\n"
    "vehicle1.c1 = 10\nvehicle1.c2 = 12\nvehicle1.c3 = 14+-1\nvehicle1.c4 = 12\nvehicle1.c5 = 10\nvehicle1.c6 = 8\n"
    "vehicle2.size = 1\nvehicle2.weight = 3500\nvehicle2.cdc = 03rpew2\nvehicle2.pdof = 90\nvehicle2.stiffness = 3\n"
    "vehicle2.crash-l = 72\n"
    "vehicle2.c1 = 5\nvehicle2.c2 = 8\nvehicle2.c3 = 10\nvehicle2.c4 = 8\nvehicle2.c5 = 5\nvehicle2.c6 = 2\n";

// Typed coefficients, every shape, whole inputs drawn over a range and samples the form refuses.
const char* const kCaseMixed =
    "case = R-2\n"
    "vehicle1.size = 3\nvehicle1.weight = 2900..3300\nvehicle1.cdc = 12fdew2\nvehicle1.pdof = -10..10\n"
    "vehicle1.stiffness = 3\nvehicle1.crash-l = 60\n"
    "vehicle1.c1 = 10\nvehicle1.c2 = 11..13\nvehicle1.c3 = 14\nvehicle1.c4 = 12\nvehicle1.c5 = 10\nvehicle1.c6 = 8\n"
    "vehicle1.a = 300..340\nvehicle1.b = 50+-5\nvehicle1.g = 900\n"
    "vehicle2.size = 1\nvehicle2.weight = 3500+-2000\nvehicle2.cdc = 03rpew2\nvehicle2.pdof = 90\n"
    "vehicle2.stiffness = 3\nvehicle2.crash-l = 72\n"
    "vehicle2.c1 = 5\nvehicle2.c2 = 7..8.5..12\nvehicle2.c3 = 10\nvehicle2.c4 = 8\nvehicle2.c5 = 5\nvehicle2.c6 = 2\n";

// FNV-1a over the sorted bit patterns of every number in the study.
std::uint64_t Digest(const nlohmann::json& study) {
    std::vector<std::uint64_t> bits;
    const auto collect = [&bits](const auto& self, const nlohmann::json& j) -> void {
        if (j.is_number()) bits.push_back(std::bit_cast<std::uint64_t>(j.get<double>()));
        else if (j.is_structured())
            for (const nlohmann::json& child : j) self(self, child);
    };
    collect(collect, study);
    std::sort(bits.begin(), bits.end());
    std::uint64_t hash = 14695981039346656037ULL;
    for (std::uint64_t b : bits)
        for (int byte = 0; byte < 8; ++byte) hash = (hash ^ ((b >> (8 * byte)) & 0xFF)) * 1099511628211ULL;
    return hash;
}

struct FiguresCase {
    std::vector<std::string> args;
    const char* caseFile;  // on standard input for "-"; nullptr for a calculation
    std::uint64_t digest;
};

const std::vector<FiguresCase>& Cases() {
    static const std::vector<FiguresCase> cases{
        {{"calc", "speed-to-slide-to-stop", "D=120+-5", "F=0.7+-0.05", "B=0.9..1"}, nullptr, 12894887765617495243ULL},
        {{"calc", "speed-to-slide-to-stop", "D=120+-5", "F=0.7+-0.05", "B=0.9..1", "--seed", "987654321", "--samples",
          "4097"},
         nullptr, 18171850765760001295ULL},
        {{"calc", "speed-to-slide-to-stop", "D=120+-5", "F=0.7+-0.05", "--seed", "7", "--samples", "1"}, nullptr, 10476958968997513495ULL},
        {{"calc", "conservation-of-momentum-90-degrees", "s1=30+-2", "W1=3000..3400", "b1=10+-3", "s2=25+-2",
          "W2=2800+-100", "b2=80..90..95", "--seed", "7", "--samples", "20000"},
         nullptr, 15285790289492723013ULL},
        {{"calc", "free-fall", "D=40+-10", "H=-5..5", "M=0..0.2..0.3", "--level", "90", "--samples", "4095"}, nullptr, 3591558552721319813ULL},
        {{"calc", "velocity-at-any-distance-ad-rate-initial-v-and-distance-known", "A=-5..5", "D=50..300", "V0=40..80",
          "--samples", "12289"},
         nullptr, 3507793271483642673ULL},
        {{"calc", "full-size", "N=4", "C1=10+-2", "C2=12+-2", "C3=14..16", "C4=11", "--seed", "3"}, nullptr, 11560656674388583713ULL},
        // Vehicle 2's energy is the same in every sample, so it has no study.
        {{"damage", "-", "--samples", "30000"}, kCaseThreeUncertain, 6659379325775397923ULL},
        {{"damage", "-", "--seed", "12", "--samples", "9000", "--level", "80"}, kCaseMixed, 14405780577942850525ULL},
    };
    return cases;
}

std::string Joined(const std::vector<std::string>& args) {
    std::string text;
    for (const std::string& a : args) text += (text.empty() ? "" : " ") + a;
    return text;
}

// The threads only share the work out: one, a few, or more than there are blocks to draw.
TEST(StudyFigures, EveryFigureOfEachCaseIsAsCheckedWithAnyNumberOfThreads) {
    for (const FiguresCase& c : Cases())
      for (const char* threads : {"", "1", "3", "15", "64"}) {
        std::vector<std::string> args = c.args;
        args.push_back("--json");
        if (*threads != '\0') args.insert(args.end(), {"--threads", threads});
        std::istringstream in(c.caseFile != nullptr ? c.caseFile : "");
        std::ostringstream out, err;
        ASSERT_EQ(RunCommandLine(args, in, out, err), 0) << Joined(args) << ": " << err.str();
        const nlohmann::json json = nlohmann::json::parse(out.str());
        ASSERT_TRUE(json.contains("study")) << Joined(args);
        EXPECT_EQ(Digest(json.at("study")), c.digest) << Joined(args) << "\n" << json.at("study").dump().substr(0, 600);
      }
}

}  // namespace
}  // namespace velmar::cli
