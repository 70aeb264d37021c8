/*
 * Turns lists into separated texts and back, and offers small helpers for time, random numbers and
 * trimming. Writing goes through the AppendList overloads, which the ListToString functions call
 * on a fresh text. Reading goes through one splitting template that takes the separator and the
 * reader for a piece; rows reuse it with a whole list reader as the piece reader. Vectors are
 * stored axis by axis, so their writer and reader must keep the same order.
 */
#include "data/MyUtil.h"

#include "base/DateTime.h"
#include "base/Fault.h"
#include "base/Number.h"
#include "base/Random.h"

#include <cmath>

namespace {

// The conversion to T matters for std::vector<bool>, whose elements are proxy objects: it passes
// appendText a real bool.
template <class T>
void appendNumbers(std::string& text, const std::vector<T>& list)
{
    for (size_t i = 0; i < list.size(); ++i) {
        if (i > 0)
            text += ',';
        number::appendText(text, T(list[i]));
    }
}

template <class T>
std::string textOf(const T& list)
{
    std::string text;
    MyUtil::AppendList(text, list);
    return text;
}

// Empty pieces skip the reader and become T{}: "1,,3" reads as 1, 0, 3, and an empty row between
// two tabs becomes an empty list. The early return makes the empty text a list without elements. A
// list holding just one empty string, or one empty row, is also written as the empty text, so it
// comes back with no elements.
template <class T>
std::vector<T> readPieces(std::string_view source, char separator, T (*read)(std::string_view))
{
    std::vector<T> list;
    if (source.empty())
        return list;
    for (const std::string& piece : text::split(source, separator))
        list.push_back(piece.empty() ? T{} : read(piece));
    return list;
}

// Only digits make a number here: "nan" and "inf" come from nothing the game writes, only from a damaged store.
float readFloat(std::string_view piece)
{
    const float value = number::toFloat(piece);
    if (!std::isfinite(value))
        fail("\"{}\" is not a number", piece);
    return value;
}

} // namespace

std::string MyUtil::ListToString(const std::vector<int>& list)
{
    return textOf(list);
}

std::string MyUtil::ListToString(const std::vector<float>& list)
{
    return textOf(list);
}

std::string MyUtil::ListToString(const std::vector<bool>& list)
{
    return textOf(list);
}

std::string MyUtil::ListToString(const Strings& list)
{
    return textOf(list);
}

std::string MyUtil::ListToString(const std::vector<Vec3>& list)
{
    return textOf(list);
}

void MyUtil::AppendList(std::string& text, const std::vector<int>& list)
{
    appendNumbers(text, list);
}

void MyUtil::AppendList(std::string& text, const std::vector<float>& list)
{
    appendNumbers(text, list);
}

void MyUtil::AppendList(std::string& text, const std::vector<bool>& list)
{
    appendNumbers(text, list);
}

void MyUtil::AppendList(std::string& text, const Strings& list)
{
    for (size_t i = 0; i < list.size(); ++i)
        text.append(i > 0 ? "," : "").append(list[i]);
}

// Regroups the vectors by axis before writing: (1,2,3) and (4,5,6) become "1,4,2,5,3,6".
// StringToVector3List relies on this order.
void MyUtil::AppendList(std::string& text, const std::vector<Vec3>& list)
{
    std::vector<float> transposed;
    transposed.reserve(list.size() * 3);
    for (int axis = 0; axis < 3; ++axis) {
        for (const Vec3& vector : list)
            transposed.push_back(vector[axis]);
    }
    appendNumbers(text, transposed);
}

std::string MyUtil::Vector3ToString(Vec3 vector)
{
    return ListToString(std::vector{vector});
}

std::vector<int> MyUtil::StringToList(std::string_view source)
{
    return readPieces(source, ',', number::toInt);
}

std::vector<float> MyUtil::StringToFloatList(std::string_view source)
{
    return readPieces(source, ',', readFloat);
}

std::vector<bool> MyUtil::StringToBoolList(std::string_view source)
{
    return readPieces(source, ',', number::toBool);
}

Strings MyUtil::StringToStringList(std::string_view source)
{
    return source.empty() ? Strings() : text::split(source, ',');
}

// A run is the count of numbers per axis. "1,4,2,5,3,6" has runs of 2, so the first vector takes
// places 0, 2 and 4 and the second takes 1, 3 and 5. With fewer than three numbers the run is 0
// and the result is empty.
std::vector<Vec3> MyUtil::StringToVector3List(std::string_view source)
{
    const std::vector<float> numbers = StringToFloatList(source);
    const size_t run = numbers.size() / 3;
    std::vector<Vec3> vectors;
    for (size_t i = 0; run > 0 && 2 * run + i < numbers.size(); ++i)
        vectors.emplace_back(numbers[i], numbers[run + i], numbers[2 * run + i]);
    return vectors;
}

// For a single vector the axis order is simply x, y, z, so this reads what Vector3ToString writes.
// Numbers after the third are ignored, though they must still parse.
Vec3 MyUtil::StringToVector3(std::string_view source)
{
    const std::vector<float> numbers = StringToFloatList(source);
    return numbers.size() < 3 ? Vec3(0) : Vec3(numbers[0], numbers[1], numbers[2]);
}

// Each row goes to the list reader, so a piece that does not parse fails here just as it does in a
// single list.
std::vector<std::vector<int>> MyUtil::StringToListList(std::string_view source)
{
    return readPieces(source, '\t', StringToList);
}

std::vector<std::vector<float>> MyUtil::StringToFloatListList(std::string_view source)
{
    return readPieces(source, '\t', StringToFloatList);
}

std::vector<std::vector<bool>> MyUtil::StringToBoolListList(std::string_view source)
{
    return readPieces(source, '\t', StringToBoolList);
}

std::vector<Strings> MyUtil::StringToStringListList(std::string_view source)
{
    return readPieces(source, '\t', StringToStringList);
}

std::vector<std::vector<Vec3>> MyUtil::StringToVector3ListList(std::string_view source)
{
    return readPieces(source, '\t', StringToVector3List);
}

int64_t MyUtil::GetMsec()
{
    return DateTime::now().totalMilliseconds();
}

int64_t MyUtil::getElapsedTime(int64_t startMsec)
{
    return startMsec <= 0 ? 0 : std::max<int64_t>(GetMsec() - startMsec, 0);
}

// One is added because the range leaves out its upper end. The largest int cannot be passed as
// max, since the sum would overflow.
int MyUtil::xGetRandom(int min, int max)
{
    return Random::range(min, max + 1);
}

std::string MyUtil::trim(std::string_view source)
{
    constexpr std::string_view Blanks = " \n\r";
    const size_t first = source.find_first_not_of(Blanks);
    // A text of blanks alone must leave here, because substr throws when its start is npos.
    if (first == source.npos)
        return {};
    // The length counts both ends: in "  ab " the first kept place is 2 and the last is 3, which
    // gives 3 + 1 - 2 = 2 characters.
    return std::string(source.substr(first, source.find_last_not_of(Blanks) + 1 - first));
}
