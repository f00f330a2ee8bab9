#pragma once
// Time of sunrise or sunset for a position and a date, by the sunrise/sunset algorithm of the
// Almanac for Computers (1990). The day/night profile switch uses it with the car's position and
// the local date. Pure computation in doubles.

// A time of day.
struct S_SUNRISESUNSET_TIME {
    unsigned short hour;
    unsigned short minute;
    unsigned short second;
};

class CSunriseSunsetAlgorith {
public:
    // Everything 0, then the zenith 96 degrees (civil twilight).
    CSunriseSunsetAlgorith();
    virtual ~CSunriseSunsetAlgorith() = default;

    // Zenith of the event in degrees; 90.833333 (90°50') is the visible sunrise and sunset.
    void SetZenith(double degrees);
    // East longitude and north latitude as degrees, minutes and seconds.
    void SetLongitude(double degrees, double minutes, double seconds);
    void SetLatitude(double degrees, double minutes, double seconds);
    // Both in decimal degrees.
    void SetLongLat(double longitude, double latitude);
    // Day of the year of the date; every year divisible by 4 counts as a leap year.
    void CalDayofYear(int year, int month, int day);

    // Universal time of sunrise (event 0) or sunset (any other event) on the stored day at the
    // stored place: 1 with the result set, 0 with result 0 when the sun does not rise or set.
    int Calculate(int event);
    // The result shifted by a whole-hour time zone into the local day.
    void GetTime(int zoneHours, S_SUNRISESUNSET_TIME* time) const;
    // The result in universal time.
    void GetTimeByUTC(S_SUNRISESUNSET_TIME* time) const;

    // Hours of universal time of the last computed event, 0 to under 24; 0 when there was none.
    double GetResult() const { return m_result; }
    double GetDayOfYear() const { return m_dayOfYear; }

    // The steps of Calculate.
    // Adds range once when value is negative, then subtracts it once when value is at least range.
    static double AdjustRange(double value, double range);
    // The sun's true longitude in degrees at t days into the year.
    static double GetTrueLongitude(double t);
    // The sun's right ascension in hours for true longitude L, in L's quadrant.
    static double GetRightAscension(double trueLongitude);
    // The local hour angle in hours.
    static double GetHour(double cosHourAngle, int event);

protected:
    double m_cosZenith;
    double m_longitude;  // decimal degrees, east positive
    double m_latitude;   // decimal degrees, north positive
    double m_dayOfYear;
    double m_result;  // universal time in hours of the last event

private:
    // Hours of the day (0 to under 24) as hour, minute and second.
    static void SplitHours(double hours, S_SUNRISESUNSET_TIME* time);
};
