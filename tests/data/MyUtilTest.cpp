/*
 * Checks the text forms in which lists and vectors are written, both ways, then the elapsed-time
 * and trimming helpers. Each round trip compares the exact written text as well as the value read
 * back, so a writer and a reader that changed together would still fail.
 */
#include "data/MyUtil.h"

#include "base/Clock.h"
#include "base/Fault.h"

#include <gtest/gtest.h>

using Vectors = std::vector<Vec3>;

TEST(ListCodecs, WriteTheExactFormsAndReadThemBack)
{
    const auto check = [](const auto& value, const std::string& written, const char* form, auto read) {
        EXPECT_EQ(written, form);
        EXPECT_EQ(read(form), value) << form;
    };
    const std::vector ints{3, 0, -12};
    check(ints, MyUtil::ListToString(ints), "3,0,-12", MyUtil::StringToList);
    const std::vector floats{1.0f, 0.5f, -120.25f, 0.00001f};
    check(floats, MyUtil::ListToString(floats), "1,0.5,-120.25,1E-05", MyUtil::StringToFloatList);
    const std::vector flags{true, false};
    check(flags, MyUtil::ListToString(flags), "True,False", MyUtil::StringToBoolList);
    const Strings texts{"Fish001", "", "Rod02", ""};
    check(texts, MyUtil::ListToString(texts), "Fish001,,Rod02,", MyUtil::StringToStringList);
    const std::vector<Strings> rows{{"a", "b"}, {}, {"c"}, {}};
    // A tab parts the rows and an empty row is empty text, so the last tab here stands for the
    // fourth row; dropping it would lose that row.
    check(rows, MyUtil::ListListToString(rows), "a,b\t\tc\t", MyUtil::StringToStringListList);
    const Vec3 vector(1.5f, -2, 0);
    check(vector, MyUtil::Vector3ToString(vector), "1.5,-2,0", MyUtil::StringToVector3);
    const std::vector<Vectors> places{{{1, 2, 3}, {4, 5, 6}}, {}, {{7, 8, 9}}};
    // Vectors are laid out by axis, x first, then y, then z: (1,2,3) and (4,5,6) become
    // 1,4,2,5,3,6.
    check(places, MyUtil::ListListToString(places), "1,4,2,5,3,6\t\t7,8,9", MyUtil::StringToVector3ListList);
}

TEST(ListCodecs, ReadOddTextsAndRefuseBadOnes)
{
    EXPECT_EQ(MyUtil::StringToList("5,, +7"), (std::vector{5, 0, 7}));
    EXPECT_TRUE(MyUtil::StringToStringListList("").empty());
    EXPECT_EQ(MyUtil::StringToVector3("1,2"), Vec3(0));
    EXPECT_EQ(MyUtil::StringToVector3("1,2,3,4"), Vec3(1, 2, 3));
    EXPECT_TRUE(MyUtil::StringToVector3List("1,2").empty());
    // The stride between axes is 7 / 3 = 2, and a vector begins wherever its z, four places on,
    // still exists: at 0, 1 and 2. So 2 and 4 are used twice.
    EXPECT_EQ(MyUtil::StringToVector3List("0,1,2,3,4,5,6"), (Vectors{{0, 2, 4}, {1, 3, 5}, {2, 4, 6}}));
    EXPECT_THROW(MyUtil::StringToList("1,5.0"), Fault);
    for (const char* notANumber : {"1, ", "nan", "2,-inf", "Infinity"})
        EXPECT_THROW(MyUtil::StringToFloatList(notANumber), Fault) << notANumber;
    EXPECT_THROW(MyUtil::StringToBoolList("1"), Fault);
}

TEST(MyUtil, ElapsedTimeIsNeverNegative)
{
    ManualClock clock;
    Clock::install(&clock);
    const int64_t start = MyUtil::GetMsec();
    clock.advance(TimeSpan::fromSeconds(2));
    EXPECT_EQ(MyUtil::getElapsedTime(start), 2000);
    EXPECT_EQ(MyUtil::getElapsedTime(0), 0);
    clock.advance(TimeSpan::fromHours(-1));
    // The raw difference is now 2000 - 3600000 ms, which is clamped to 0.
    EXPECT_EQ(MyUtil::getElapsedTime(start), 0);
}

TEST(MyUtil, TrimKeepsTabs)
{
    EXPECT_EQ(MyUtil::trim(" \r\n\ta b\t\n"), "\ta b\t");
    EXPECT_EQ(MyUtil::trim(" \n"), "");
}
