#include "platform/terminfo_capability.h"

#include <gtest/gtest.h>

namespace velmar::platform {
namespace {

// The plain ANSI forms are filled in without terminfo's interpreter; they must come out as the
// interpreter makes them, and every other form still goes through it.
TEST(TerminfoCapability, ParametersAreFilledInAsTerminfosInterpreterDoes) {
    struct Case {
        const char* cap;
        int a, b;
        const char* want;
    };
    const Case twoParameters[] = {
        {"\033[%i%p1%d;%p2%dH", 0, 0, "\033[1;1H"},     {"\033[%i%p1%d;%p2%dH", 24, 79, "\033[25;80H"},
        {"\033[%i%p1%d;%p2%dH", 9, 123, "\033[10;124H"}, {"\033[%p1%d;%p2%dH", 4, 9, "\033[4;9H"},
        {"\033[%i%p1%d;%p2%dr", 0, 23, "\033[1;24r"},    {"\033=%p1%' '%+%c%p2%' '%+%c", 1, 2, "\033=!\""},
    };
    for (const Case& c : twoParameters) EXPECT_EQ(Expand(c.cap, c.a, c.b), c.want) << c.cap + 1;
    const Case oneParameter[] = {
        {"\033[%i%p1%dG", 0, 0, "\033[1G"},  {"\033[%i%p1%dG", 79, 0, "\033[80G"}, {"\033[%p1%dG", 7, 0, "\033[7G"},
        {"\033[%p1%dC", 12, 0, "\033[12C"}, {"\033[%p1%dX", 80, 0, "\033[80X"},   {"\033[%p1%dX", 0, 0, "\033[0X"},
        {"\033[%p1%d@", 3, 0, "\033[3@"},   {"", 3, 0, ""},
    };
    for (const Case& c : oneParameter) EXPECT_EQ(Expand(c.cap, c.a), c.want) << c.cap;
}

}  // namespace
}  // namespace velmar::platform
