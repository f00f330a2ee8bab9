#pragma once
// Conversion of a longitude and latitude between micro-degrees and degrees, minutes and seconds.

class CHKCoTran {
public:
    virtual ~CHKCoTran() = default;

    // Micro-degree fields from the degree, minute and second fields (negative degrees give a
    // negative value). Returns 1.
    int GetXY();
    // Degree, minute and second fields from the micro-degree fields; seconds that would show as
    // 59.9… are moved clear of the minute boundary. Returns 1.
    int GetLoLa();

    double m_lonDegrees = 0.0;
    double m_lonMinutes = 0.0;
    double m_lonSeconds = 0.0;
    double m_latDegrees = 0.0;
    double m_latMinutes = 0.0;
    double m_latSeconds = 0.0;
    double m_lonMicroDegrees = 0.0;
    double m_latMicroDegrees = 0.0;
};
