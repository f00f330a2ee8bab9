#pragma once
// CCandidateBufHandle: the reader of the next-character candidate file (result file type 11):
// how many characters may follow the keyword, and those characters, at most 256. The file is
// opened and closed again on every call; a missing file, or one without a candidate file's header,
// gives no candidate.
class CCandidateBufHandle {
public:
    static constexpr int kMaxCandidates = 256;

    CCandidateBufHandle();

    // The number of candidates in the file, at most 256.
    int GetFindKWCandidateCnt();
    // The buffer, cleared and filled with the candidates' characters in file order.
    unsigned short* GetFindKWCandidateBufferPtr();

    // The same two from the candidate file at path.
    int ReadCandidateCount(const unsigned short* path);
    unsigned short* ReadCandidates(const unsigned short* path);

private:
    unsigned short m_wszBuffer[kMaxCandidates];
};
