#pragma once
// Mandarin readings, in tone-numbered pinyin, of what Chinese sentences carry in Latin script:
// numbers, digits and letters. Words are separated by one space.
#include <string>

// An ASCII digit string read as a Mandarin numeral: "300" gives "san1 bai3", "10050" "yi1 wan4 ling2
// wu3 shi2". Strings with a leading zero ("007") or longer than twelve digits are read digit by
// digit instead.
std::string MandarinNumeral(const std::string& digits);
// An ASCII digit string read digit by digit: "325" gives "san1 er4 wu3".
std::string SpelledDigits(const std::string& digits);
// The Mandarin name of a Latin letter, either case ("G" gives "ji4"); "" for any other character.
const char* LetterReading(char letter);
