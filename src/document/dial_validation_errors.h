// The six kinds of invalid input the properties dialog rejects, each with its fixed message, and
// the message shown for any other failure of the computation.
#pragma once

#include <stdexcept>

namespace meridia {

// Common base; what() is the message the user sees, in UTF-8.
class DialValidationError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class ELatitudNoValida : public DialValidationError {
  public:
    ELatitudNoValida()
        : DialValidationError("LATITUD no valida. (Latitud debe ser menor que 80º)") {}
};

class ELongitudNoValida : public DialValidationError {
  public:
    ELongitudNoValida() : DialValidationError("LONGITUD no valida.") {}
};

class EDeclinacionNoValida : public DialValidationError {
  public:
    EDeclinacionNoValida()
        : DialValidationError("DECLINACION no valida. (Debe estar entre 0º y 88º)") {}
};

class EAlturaNoValida : public DialValidationError {
  public:
    EAlturaNoValida() : DialValidationError("ALTURA no valida. (Debe ser un número entero)") {}
};

class EAnchuraNoValida : public DialValidationError {
  public:
    EAnchuraNoValida() : DialValidationError("ANCHURA no valida. (Debe ser un número entero)") {}
};

class EDimensionNoValida : public DialValidationError {
  public:
    EDimensionNoValida()
        : DialValidationError("ALTURA/ANCHURA debe ser menor de 10 (también ANCH/ALT<10)") {}
};

// Shown for every other failure: a height or width of 0, latitude 23.45 exactly (no finite gnomon
// length), a value that cannot be stored.
inline constexpr const char* kComputationFailedMessage =
    "Debe introducir un valor válido de la Anchura";

}  // namespace meridia
