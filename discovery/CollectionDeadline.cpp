/*
 * Reports the earlier of a movable quiet end and a fixed bound: bound 3000, quiet 500, an answer
 * at 2800 gives 3000, not 3300.
 */
#include "CollectionDeadline.h"

#include <algorithm>

CollectionDeadline::CollectionDeadline(qint64 startMs, int firstMs, int quietMs, int boundMs)
    : m_nFirstMs(firstMs), m_nQuietMs(quietMs), m_boundEnd(startMs + boundMs), m_quietEnd(startMs + firstMs)
{
}

void CollectionDeadline::BeginCollecting(qint64 nowMs)
{
    // An earlier answer's quiet period stands.
    if (!m_bAnswered)
        m_quietEnd = nowMs + m_nFirstMs;
}

void CollectionDeadline::Answered(qint64 nowMs)
{
    m_bAnswered = true;
    m_quietEnd = nowMs + m_nQuietMs;
}

qint64 CollectionDeadline::End() const
{
    return std::min(m_quietEnd, m_boundEnd);
}
