// The `.case` format: what the writer writes, the reader reads back as it was; and the reader's
// view of a file edited by hand, line by line.
#include "damage/case_file.h"

#include <gtest/gtest.h>

#include "damage/worked_cases.h"

namespace velmar::damage {
namespace {

TEST(CaseFile, WhatIsWrittenReadsBackAsItWas) {
    DamageCase theCase = test_cases::TwoVehicleCase();
    theCase.CaseNumber = " A 17 ";  // blanks the reader would trim, kept between quotes
    theCase.Vehicle[0].Weight = 0;  // a field the user emptied
    theCase.Vehicle[1].Pdof = 90.125;
    const std::string text = CaseFileText(theCase, {std::nullopt, StiffnessCoefficients{317, 56, 901.5}});
    const std::vector<CaseLine> lines = ReadCaseLines(text);
    ASSERT_EQ(lines.size(), CaseFileKeys().size() - 3);  // vehicle 1's coefficients not typed
    for (const CaseLine& line : lines) EXPECT_EQ(line.fault, CaseLine::Fault::kNone) << line.key;
    EXPECT_EQ(CaseValueOf(lines, "case"), " A 17 ");
    EXPECT_EQ(CaseValueOf(lines, "vehicle1.weight"), "0");
    EXPECT_TRUE(lines[2].emptied);
    EXPECT_EQ(lines[2].key, "vehicle1.weight");
    EXPECT_EQ(CaseValueOf(lines, "vehicle1.cdc"), "12FDEW2");
    EXPECT_EQ(CaseValueOf(lines, "vehicle2.pdof"), "90.125");
    EXPECT_EQ(CaseValueOf(lines, "vehicle2.g"), "901.5");
    EXPECT_EQ(CaseValueOf(lines, "vehicle1.g"), std::nullopt);
}

TEST(CaseFile, EachLineAsTheReaderFindsIt) {
    const std::string bytes =
        "\xEF\xBB\xBF# a case edited by hand\r\n"
        "  Vehicle1.Weight = 3000 # weighed\r\n"
        "\n"
        "vehicle1.cdc = 12f#ew2 \n"
        "vehicle1.weight = 3100\n"
        "vehicle1.crush = 10\n"
        "just words\n"
        "vehicle1.a =\n"
        "vehicle2.crash-l =   # not measured\n";
    struct Expected {
        int number;
        CaseLine::Fault fault;
        std::string key, value;
    };
    using F = CaseLine::Fault;
    const std::vector<Expected> expected{
        {2, F::kNone, "vehicle1.weight", "3000"},         {4, F::kNone, "vehicle1.cdc", "12F#EW2"},
        {5, F::kGivenTwice, "vehicle1.weight", ""},       {6, F::kUnknownKey, "vehicle1.crush", ""},
        {7, F::kNotKeyValue, "just words", ""},           {8, F::kNone, "vehicle1.a", ""},
        {9, F::kNone, "vehicle2.crash-l", "0"},
    };
    const std::vector<CaseLine> lines = ReadCaseLines(bytes);
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i].number);
        EXPECT_EQ(lines[i].number, expected[i].number);
        EXPECT_EQ(lines[i].fault, expected[i].fault);
        EXPECT_EQ(lines[i].key, expected[i].key);
        EXPECT_EQ(lines[i].value, expected[i].value);
    }
    EXPECT_EQ(lines[2].firstLine, 2);
    EXPECT_EQ(lines[0].written, "3000 # weighed");
    EXPECT_EQ(lines[1].vehicle, 0u);
    EXPECT_EQ(lines[6].vehicle, 1u);
    // A coefficient has no form field to leave empty: its empty value is taken as it stands.
    EXPECT_FALSE(lines[5].emptied);
    EXPECT_TRUE(lines[6].emptied);
    EXPECT_EQ(CaseValueOf(lines, "vehicle1.weight"), "3000");
}

}  // namespace
}  // namespace velmar::damage
