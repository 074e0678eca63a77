#pragma once

#include <stdexcept>
#include <string>

// The two failure kinds of T_BigInteger. Callers catch these by type; the message texts are fixed
// ("Multiplication overflow.", "Overflow in negation.\n", ...), and a sum or difference that leaves the
// range carries an empty message.
class ArithmeticException : public std::runtime_error {
public:
    ArithmeticException() : std::runtime_error("") {}
    explicit ArithmeticException(const std::string& message) : std::runtime_error(message) {}
    explicit ArithmeticException(const char* message) : std::runtime_error(message) {}
};

class ArgumentException : public std::invalid_argument {
public:
    explicit ArgumentException(const std::string& message) : std::invalid_argument(message) {}
    explicit ArgumentException(const char* message) : std::invalid_argument(message) {}
};
