#pragma once
// The phonetic (Zhuyin) input component: the symbol table and the composer over one table file
// ("morphemeXD.tbl" in the configuration folder), reached through these free functions. Closed
// until Init_PhIme, open until UnInit_PhIme; for the host's thread only.
#include <cstdint>

#include "screens/input/phone_keys.h"
#include "screens/input/phone_morpheme_enable.h"
#include "screens/input/phone_table_read.h"

extern CPhomeImeMorphemeEnable* g_pImeMorphemeEnable;
extern CPhoneTableRead* g_pimePhone;

// Opens the table file: 1 when it was opened (a block it refuses leaves that half empty); 0 when
// the component is already open or the file cannot be read.
int Init_PhIme(const unsigned short* path);
// Deletes both halves; 1.
int UnInit_PhIme();

// The candidate count of the key sequence; 0 when not open.
int PhIme_DispatchKey(const unsigned short* keys);
void PhIme_ResetBuffer();
// The candidates of the last sequence, null when not open; their count, 0 when not open.
const uint32_t* PhIme_CandidateBufferPtr();
unsigned int PhIme_CandidateBufferSize();

// The symbols that may follow the keys (up to three); 1 when the sequence is in the table, 0
// otherwise or when not open.
int GetMorphemeStatus(const unsigned short* keys, SPHONEIME_MORPHEME_RESULT* out);
int GetMorphemeStatus2(const unsigned short* keys, SPHONEIME_MORPHEME_BOOLRESULT* out);
