#pragma once
// A clock that follows another, in seconds, but advances at most maxStep
// from one reading to the next: a long pause of the source (a browser's
// hidden tab, which gets no frames) counts as one short step. Plain
// arithmetic, tested without a window.

class CappedClock {
public:
    explicit CappedClock(double stepLimit) : maxStep(stepLimit) {}

    // This clock's time at a reading of the source: 0 at the first reading,
    // then each step of the source between 0 and maxStep.
    double read(double sourceSeconds);

private:
    double maxStep;
    double time = 0.0;
    double lastSource = 0.0;
    bool started = false;
};
