/*
 * Replaces each ${...} in a text by a parameter's value, a padded value or the result of
 * arithmetic. expand cuts the text apart and gives what lies between the braces to evaluate, which
 * looks for a width first, then for a parameter of that name, and last runs the Calculator. The
 * Calculator asks the same find for the words it meets. A lookup goes through the values held here
 * and then outwards through the enclosing parameters.
 */
#include "engine/scene/loader/Parameters.h"

#include "base/Fault.h"
#include "base/Number.h"
#include "base/Text.h"

namespace {

// sum = product {+|- product};  product = term {*|/|% term};  term = -term | (sum) | floor term | number | parameter
class Calculator {
public:
    Calculator(std::string_view source, const Parameters& parameters) : m_rest(source), m_parameters(parameters) {}

    double run()
    {
        const double value = sum();
        // Something is left when no rule could take it, as in "2 3", where the sum ends after the
        // 2.
        if (!text::trim(m_rest).empty())
            fail("cannot calculate \"{}\"", m_rest);
        return value;
    }

private:
    bool take(char symbol)
    {
        m_rest = text::trim(m_rest);
        const bool found = m_rest.starts_with(symbol);
        m_rest.remove_prefix(found);
        return found;
    }

    double sum()
    {
        // The value is carried along from the left, so 10 - 4 - 3 is 3 and not 9.
        for (double value = product();;) {
            if (take('+'))
                value += product();
            else if (take('-'))
                value -= product();
            else
                return value;
        }
    }

    double product()
    {
        for (double value = term();;) {
            if (take('*'))
                value *= term();
            else if (take('/'))
                value /= term();
            else if (take('%'))
                value = std::fmod(value, term());
            else
                return value;
        }
    }

    double term()
    {
        if (take('-'))
            return -term();
        if (take('(')) {
            const double value = sum();
            if (!take(')'))
                fail("a bracket is not closed");
            return value;
        }
        // A word ends at an operator, so a name like row-1 is read here as a subtraction; it can
        // be found only whole, by evaluate.
        const std::string_view word = m_rest.substr(0, m_rest.find_first_of("+-*/%() "));
        m_rest.remove_prefix(word.size());
        // floor takes one term, not the whole product: floor 7 / 2 is 3.5, while floor (7 / 2) is
        // 3.
        if (word == "floor")
            return std::floor(term());
        if (const std::optional<std::string_view> value = m_parameters.find(word))
            return number::toDouble(*value);
        if (const std::optional<double> value = number::tryDouble(word))
            return *value;
        fail("there is no parameter \"{}\"", word);
    }

    // What is still to be read. Each method cuts what it has used from the front, so the next goes
    // on from there.
    std::string_view m_rest;
    const Parameters& m_parameters;
};

} // namespace

void Parameters::set(std::string_view name, std::string value)
{
    // The empty view has no data, which tells text() to give the kept string.
    m_values.push_back({name, {}, std::move(value)});
}

void Parameters::refer(std::string_view name, std::string_view value)
{
    m_values.push_back({name, value, {}});
}

std::optional<std::string_view> Parameters::find(std::string_view name) const
{
    // Many names have the same length: most differ in their first letter, which is compared before the rest.
    const auto isNamed = [name](const Value& value) {
        return value.name.size() == name.size() && (name.empty() || value.name.front() == name.front())
            && value.name == name;
    };
    // Searched from the back, so a later value hides an earlier one of the same name, and any
    // value here hides the outer ones.
    for (auto entry = m_values.rbegin(); entry != m_values.rend(); ++entry) {
        if (isNamed(*entry))
            return entry->text();
    }
    return m_outer ? m_outer->find(name) : std::nullopt;
}

std::string Parameters::expand(std::string_view text) const
{
    std::string result;
    for (size_t open; (open = text.find("${")) != text.npos;) {
        const size_t close = text.find('}', open);
        if (close == text.npos)
            fail("\"${{\" is not closed");
        result.append(text.substr(0, open));
        // A value put in is not searched for ${ again, as the search goes on behind the closing
        // brace.
        evaluate(text.substr(open + 2, close - open - 2), result);
        text.remove_prefix(close + 1);
    }
    result.append(text);
    return result; // not the reference that append gives, which would be copied
}

void Parameters::evaluate(std::string_view expression, std::string& result) const
{
    if (const size_t colon = expression.find(':'); colon != expression.npos) {
        std::string value;
        evaluate(expression.substr(0, colon), value);
        // Zeros go before the text as it stands: at width 3, 7 becomes 007, -5 becomes 0-5, and
        // 1234 stays whole.
        fmt::format_to(std::back_inserter(result), "{:0>{}}", value, number::toInt(expression.substr(colon + 1)));
    } else if (const std::optional<std::string_view> value = find(expression)) {
        result.append(*value);
    } else {
        result.append(number::toText(float(Calculator(expression, *this).run()) + 0.0f)); // adding zero turns -0 into 0
    }
}
