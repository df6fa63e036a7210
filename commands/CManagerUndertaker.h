#pragma once

class QNetworkAccessManager;

// Takes retired access managers down on threads of their own. Deleting a manager stops its HTTP
// thread and waits up to five seconds for it, which must not happen on the thread that retires
// it. The threads are kept until they have ended and are joined when the application ends, so
// none outlives it.
class CManagerUndertaker
{
public:
    // Takes manager from its parent and deletes it on a thread of its own, once the current event
    // of its thread has unwound.
    static void retire(QNetworkAccessManager* manager);
    // Waits for every manager retired so far to be gone.
    static void joinAll();
};
