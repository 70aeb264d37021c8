// The texts in which saves hold lists, and a few helpers that several parts of the game share.
// Elements are joined by commas and rows by tabs. Nothing is escaped, so an element must hold neither.
#pragma once

#include "base/Math.h"
#include "base/Text.h"

class MyUtil {
public:
    MyUtil() = delete;

    static std::string ListToString(const std::vector<int>& list);
    static std::string ListToString(const std::vector<float>& list);
    static std::string ListToString(const std::vector<bool>& list);
    static std::string ListToString(const Strings& list);
    static std::string ListToString(const std::vector<Vec3>& list); // every x, then every y, then every z
    static std::string Vector3ToString(Vec3 vector);

    template <class T>
    static std::string ListListToString(const std::vector<std::vector<T>>& rows)
    {
        std::string text;
        for (size_t i = 0; i < rows.size(); ++i) {
            if (i > 0)
                text += '\t';
            AppendList(text, rows[i]);
        }
        return text;
    }
    // The same forms, added to the end of a text.
    static void AppendList(std::string& text, const std::vector<int>& list);
    static void AppendList(std::string& text, const std::vector<float>& list);
    static void AppendList(std::string& text, const std::vector<bool>& list);
    static void AppendList(std::string& text, const Strings& list);
    static void AppendList(std::string& text, const std::vector<Vec3>& list);

    // The empty text is the empty list, and an empty element is zero. An element that does not parse is a fault.
    static std::vector<int> StringToList(std::string_view source);
    static std::vector<float> StringToFloatList(std::string_view source);
    static std::vector<bool> StringToBoolList(std::string_view source);
    static Strings StringToStringList(std::string_view source);
    static std::vector<Vec3> StringToVector3List(std::string_view source);
    static Vec3 StringToVector3(std::string_view source); // zero if there are fewer than three numbers

    static std::vector<std::vector<int>> StringToListList(std::string_view source);
    static std::vector<std::vector<float>> StringToFloatListList(std::string_view source);
    static std::vector<std::vector<bool>> StringToBoolListList(std::string_view source);
    static std::vector<Strings> StringToStringListList(std::string_view source);
    static std::vector<std::vector<Vec3>> StringToVector3ListList(std::string_view source);

    static int64_t GetMsec();                         // local milliseconds since 0001-01-01
    static int64_t getElapsedTime(int64_t startMsec); // 0 if the start is unset or the clock has been put back
    static int xGetRandom(int min, int max);          // both included
    static std::string trim(std::string_view source); // blanks and line breaks, but not tabs
    static std::string getShareText();                // the title and the link that open every shared message
};
