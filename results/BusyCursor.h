#pragma once

// A wait cursor while a report fills itself; it goes once the event loop runs again, so it
// also covers the first frame of the filled page.
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};
