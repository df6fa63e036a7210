#pragma once

// A process-wide upper bound on the time-outs of both HTTP clients. Several operations fix their
// time-outs at minutes; a test that drives every operation against devices that never answer
// lowers the bound so that each run ends in seconds. The program itself never sets it.
class CHttpTimeoutLimit
{
public:
    // 0 (the default) means no bound.
    static void Set(int ms);
    static int Get();
    // ms, or the bound when one is set and ms exceeds it.
    static int Apply(int ms);
};
