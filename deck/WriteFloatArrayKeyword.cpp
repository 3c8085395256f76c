/*
 * Streams the values straight into the deck text and gives the caller's stream its precision back
 * at the end.
 */
#include "deck/WriteFloatArrayKeyword.h"

#include <ios>

int WriteFloatArrayKeyword(const std::string& name, const std::vector<float>& values, std::ostream& out)
{
    const std::streamsize precision = out.precision();
    out.setf(std::ios::fixed, std::ios::floatfield);
    out.precision(4);
    out << name << "        -- " << "Exported by PONDIX" << '\n';
    for (std::size_t i = 0; i < values.size(); ++i) {
        out << values[i] << ' ';
        if ((i + 1) % 7 == 0)
            out << '\n';
    }
    // Skipped after 14 values, whose second line the loop has already ended.
    if (values.size() % 7 != 0)
        out << '\n';
    out << "/" << '\n';
    out.precision(precision);
    return 0;
}
