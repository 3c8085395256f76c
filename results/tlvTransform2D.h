#pragma once

// Map-axes transform: takes grid (x, y) to map (X, Y) from the three points of a MAPAXES record.
// A different class from the canvas transform talven::canvas::tlvTransform2D.

struct tlvPoint2f {
    float x = 0.0f;
    float y = 0.0f;
};

class tlvTransform2D {
public:
    // Default map axes: Y-axis point (0, -1000), origin (0, 0), X-axis point (1000, 0), which
    // keep x and negate y.
    tlvTransform2D();
    virtual ~tlvTransform2D() = default;

    void SetMapAxes(const tlvPoint2f& yAxisPoint, const tlvPoint2f& origin, const tlvPoint2f& xAxisPoint);

    // X = cosX·x − sinY·y + shift x, Y = sinX·x + cosY·y + shift y.
    void Transform(float x, float y, float& mapX, float& mapY) const
    {
        mapX = m_cosX * x - m_sinY * y + m_shift.x;
        mapY = m_sinX * x + m_cosY * y + m_shift.y;
    }
    void Transform(double x, double y, double& mapX, double& mapY) const
    {
        mapX = double(m_cosX) * x - double(m_sinY) * y + double(m_shift.x);
        mapY = double(m_sinX) * x + double(m_cosY) * y + double(m_shift.y);
    }

    float m_angleTolerance = 1e-8f;
    tlvPoint2f m_refYAxis{0.0f, 1000.0f};
    tlvPoint2f m_refXAxis{1000.0f, 0.0f};
    tlvPoint2f m_refOrigin{0.0f, 0.0f};
    tlvPoint2f m_yAxisPoint;
    tlvPoint2f m_xAxisPoint;
    tlvPoint2f m_origin;
    float m_sinX = 0.0f;
    float m_cosX = 1.0f;
    float m_sinY = 0.0f;
    float m_cosY = 1.0f;
    tlvPoint2f m_shift;
};
