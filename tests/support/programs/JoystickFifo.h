#pragma once

#include <fcntl.h>
#include <linux/joystick.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>

// A named pipe standing in for a joystick device: the game port opens it as its device and the
// test writes the driver's event records into it. The pipe's writing end opens only once the
// port has opened the reading end.
class JoystickFifo {
public:
    explicit JoystickFifo(std::string path) : path_(std::move(path))
    {
        ::unlink(path_.c_str());
        made_ = ::mkfifo(path_.c_str(), 0600) == 0;
    }
    ~JoystickFifo()
    {
        Close();
        ::unlink(path_.c_str());
    }
    JoystickFifo(const JoystickFifo&) = delete;
    JoystickFifo& operator=(const JoystickFifo&) = delete;

    const std::string& Path() const { return path_; }
    bool Made() const { return made_; }

    // The device comes up; false while nothing reads the pipe.
    bool Open()
    {
        Close();
        fd_ = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        return fd_ >= 0;
    }
    // The device goes away: the reader sees the hang-up.
    void Close()
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

    // Button 1 to 4 (numbered from 0 by the driver) goes down or up; opening marks the records
    // the driver sends first, with the state the device started in.
    bool Button(int button, bool down, bool opening = false)
    {
        const auto type = static_cast<uint8_t>(JS_EVENT_BUTTON | (opening ? JS_EVENT_INIT : 0));
        return Write(type, static_cast<uint8_t>(button - 1), down ? 1 : 0);
    }
    bool Axis(int axis, int16_t value)
    {
        return Write(JS_EVENT_AXIS, static_cast<uint8_t>(axis), value);
    }

    // Waits until the condition holds, for at most a few seconds; false when it never did.
    static bool WaitUntil(const std::function<bool()>& holds)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!holds()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

private:
    bool Write(uint8_t type, uint8_t number, int16_t value)
    {
        js_event event{};
        event.time = ++time_;
        event.value = value;
        event.type = type;
        event.number = number;
        return fd_ >= 0 && ::write(fd_, &event, sizeof event) == static_cast<ssize_t>(sizeof event);
    }

    std::string path_;
    bool made_ = false;
    int fd_ = -1;
    uint32_t time_ = 0;
};
