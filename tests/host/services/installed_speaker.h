#pragma once
// What the speech service and the voice clip generator speak with: the espeak-ng program, and the
// Unicode readings and the Rime phrase table that spell the Mandarin sentences (packages
// espeak-ng, unicode-data and rime-data-pinyin-simp). Without them a test that speaks skips; in
// CI it fails and names what is missing.
#include "platform/services/speech/pinyin_phrases.h"
#include "platform/services/speech/unihan_readings.h"
#include "tests/fixtures/required.h"

constexpr char kSpeakerProgram[] = "/usr/bin/espeak-ng";

#define REQUIRE_SPEAKER() REQUIRE_FILES(kSpeakerProgram, kUnihanReadingsPath, kPhraseTablePath)
