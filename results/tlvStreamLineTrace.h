#pragma once

#include <string>
#include <vector>

// One streamline as the plot pages and the streamline text export take it: its end points and,
// per point, x, y and the value of one array.
struct tlvStreamLineTrace {
    std::string m_startName;
    std::string m_endName;
    std::vector<double> m_x;
    std::vector<double> m_y;
    std::vector<double> m_values;
};
