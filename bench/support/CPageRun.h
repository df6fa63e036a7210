#pragma once

#include <QtGlobal>
#include <functional>

class CPageCtrl;

// One run of a page, from its start to its completed signal, in an event loop of its own.
class CPageRun
{
public:
    // Calls start (which starts the page) and answers the milliseconds until the page completed.
    static qint64 untilCompleted(CPageCtrl& page, const std::function<void()>& start);
};
