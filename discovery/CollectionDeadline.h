#pragma once

#include <QtGlobal>

// When the collection of one exchange (a discovery's replies, a setting's
// confirmation) ends. It waits a first period for the first answer, then
// ends a quiet period after the last answer; only answers (datagrams that
// are replies, or confirmations, as the parsers recognise them) start the
// quiet period again, and the whole collection never runs past its bound,
// so that no sender on the LAN, junk or forged replies alike, can keep it
// going. Times are milliseconds of a monotonic clock; pure, so that the
// rules are testable without a clock.
class CollectionDeadline
{
public:
    // startMs: when the exchange began (the bound counts from there).
    CollectionDeadline(qint64 startMs, int firstMs, int quietMs, int boundMs);

    // The collection proper starts at nowMs: with no answer yet, the first
    // period counts from here.
    void BeginCollecting(qint64 nowMs);
    // An answer arrived at nowMs.
    void Answered(qint64 nowMs);

    // When the collection ends unless another answer comes first.
    qint64 End() const;
    bool HasAnswer() const { return m_bAnswered; }
    // The collection ended (or would end) at its bound, not after a quiet period.
    bool BoundReached() const { return m_quietEnd >= m_boundEnd; }

private:
    int m_nFirstMs;
    int m_nQuietMs;
    qint64 m_boundEnd;
    qint64 m_quietEnd;
    bool m_bAnswered = false;
};
