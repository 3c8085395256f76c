/*
 * Runs a state machine over the stream one character at a time: between fields, in a bare field or
 * inside quotes. The field text, the repeat flag and its count live across characters until the
 * field ends and is appended. The position in the text is kept by the stream alone, so calls in a
 * row read successive logical lines until one returns -1.
 */
#include "results/AllocationLine.h"

#include <climits>
#include <cstdlib>

namespace {

bool IsSeparator(int c) { return c == ' ' || c == '\t' || c == ','; }
bool IsLineEnd(int c) { return c == '\r' || c == '\n'; }

// The leading whole number of a repeat text ("3" of "3*0"); 0 when it has none.
long RepeatCount(const std::string& text)
{
    // Text without leading digits gives 0 and a negative number stays negative; in both cases no
    // copy is appended.
    const long count = std::strtol(text.c_str(), nullptr, 10);
    return count > INT_MAX ? INT_MAX : count;
}

// A bare field ends: it is appended once, or repeat-count times after "N*".
void AppendBareField(std::vector<std::string>& fields, std::string& field, bool& repeated, long& count)
{
    if (!repeated) {
        fields.push_back(field);
    } else {
        // "3*0" appends "0" three times, and "3*" with nothing after it appends three empty
        // fields.
        for (long i = 0; i < count; ++i)
            fields.push_back(field);
    }
    field.clear();
    repeated = false;
    count = 0;
}

} // namespace

int ReadAllocationLine(std::istream& in, std::vector<std::string>& fields, std::vector<std::string>& comments)
{
    if (in.fail() || in.bad())
        return -1;
    fields.clear();
    comments.clear();

    enum class State { Between, Bare, Quoted } state = State::Between;
    std::string field;
    bool repeated = false;
    long count = 0;
    char quote = 0;

    for (int c = in.get(); c != std::char_traits<char>::eof(); c = in.get()) {
        switch (state) {
        case State::Between:
            if (IsSeparator(c))
                break;
            if (IsLineEnd(c))
                return 0;
            if (c == '\'' || c == '"') {
                quote = static_cast<char>(c);
                state = State::Quoted;
                break;
            }
            // Peeking leaves the next character in the stream, so "-5" goes on as a bare field.
            // Dashes inside a bare field start no comment: "A--B" is one field.
            if (c == '-' && in.peek() == '-') {
                std::string comment;
                std::getline(in, comment);
                if (!comment.empty() && comment.back() == '\r')
                    comment.pop_back();
                if (!comment.empty())
                    comments.push_back(comment);
                if (in.eof()) {
                    // The fail bit stays clear, so the next call passes the entry test, finds no
                    // fields and returns 0; the one after that returns -1.
                    in.clear(std::ios::eofbit);
                    return 0;
                }
                break;
            }
            field.assign(1, static_cast<char>(c));
            state = State::Bare;
            break;
        case State::Bare:
            // Only the first star is a repeat mark: "2*3*4" gives "3*4" twice.
            if (c == '*' && !repeated) {
                count = RepeatCount(field);
                repeated = true;
                field.clear();
            } else if (IsSeparator(c) || IsLineEnd(c)) {
                AppendBareField(fields, field, repeated, count);
                state = State::Between;
                if (IsLineEnd(c))
                    return 0;
            } else {
                field.push_back(static_cast<char>(c));
            }
            break;
        case State::Quoted:
            // An empty pair of quotes still appends a field, and blanks, commas and line ends
            // before the closing mark belong to the text.
            if (c == quote) {
                fields.push_back(field);
                field.clear();
                state = State::Between;
            } else if (c != '\'' && c != '"') {
                field.push_back(static_cast<char>(c));
            }
            break;
        }
    }
    // A last line without a line end still keeps its last field.
    if (state == State::Bare)
        AppendBareField(fields, field, repeated, count);
    else if (state == State::Quoted)
        fields.push_back(field);
    return 0;
}
