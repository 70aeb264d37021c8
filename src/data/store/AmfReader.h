// Decodes one object in Action Message Format, version 0 or 3. The bytes come from outside, so lengths, references,
// nesting and the size that references expand to are all checked: a bad file is a fault.
#pragma once

#include "data/store/StoreValue.h"

#include <memory>
#include <string_view>

struct AmfValue {
    enum class Shape { Scalar, Object, Table, Array, List };
    using Pointer = std::shared_ptr<const AmfValue>;

    Shape shape = Shape::Scalar;
    StoreScalar scalar;                                   // a date is its text; raw bytes are nothing
    std::vector<std::pair<std::string, Pointer>> members; // an array's are named "0", "1", ...
    StoreList list;                                       // a vector of numbers
};

class AmfReader {
public:
    // Null if the bytes hold something other than an object.
    static AmfValue::Pointer readObject(std::string_view bytes);

private:
    using Pointer = AmfValue::Pointer;
    using Shape = AmfValue::Shape;

    struct Traits {
        bool dynamic = false;
        std::vector<std::string> names;
    };
    struct Referable {
        Pointer value; // null while it is still being read
        size_t cost = 0;
    };

    explicit AmfReader(std::string_view bytes) : m_rest(bytes) {}

    std::string_view take(size_t count);
    uint64_t bigEndian(size_t bytes);
    double readDouble();
    void spend(size_t cost);
    Pointer scalar(StoreScalar value);
    Pointer recall(const std::vector<Referable>& table, size_t index);
    template <class Read>
    Pointer remember(std::vector<Referable>& table, Read read);

    Pointer value0();
    std::string text0(size_t lengthBytes);
    AmfValue members0(Shape shape);
    AmfValue array0();

    Pointer value3();
    uint32_t u29();
    std::string text3();
    AmfValue referable3(int marker, uint32_t header);
    Traits traits3(uint32_t header);
    AmfValue object3(uint32_t header);
    AmfValue array3(uint32_t count);
    AmfValue numbers3(uint32_t count, ElementKind kind);
    AmfValue dictionary3(uint32_t count);
    void namedMembers3(AmfValue& into);
    void indexedMembers3(AmfValue& into, uint32_t count);

    std::string_view m_rest;
    int m_depth = 0;
    size_t m_spent = 0; // roughly the bytes that everything read would take with its references written out
    std::vector<Referable> m_objects0, m_objects3;
    std::vector<std::string_view> m_texts3;
    std::vector<Traits> m_traits3;
};
