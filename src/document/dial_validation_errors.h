// The kinds of invalid input the properties dialog rejects, each with its fixed message, and
// the message shown for any other failure of the computation.
#pragma once

#include <stdexcept>

#include "text/translate.h"

namespace meridia {

// Common base; what() is the original message in UTF-8, which the dialog shows translated
// (context "DialValidation").
class DialValidationError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class ELatitudNoValida : public DialValidationError {
  public:
    ELatitudNoValida()
        : DialValidationError(Translatable(
              "DialValidation", "LATITUD no valida. (Latitud debe ser menor que 80º)")) {}
};

// A latitude typed with a sign on the original wall: the south is the plane's N/S choice, not
// a minus (which once was read as north).
class ELatitudConSigno : public DialValidationError {
  public:
    ELatitudConSigno()
        : DialValidationError(Translatable(
              "DialValidation",
              "LATITUD no valida. (Sin signo: para el sur, marque Cualquier plano y elija Sur)")) {}
};

class ELongitudNoValida : public DialValidationError {
  public:
    ELongitudNoValida()
        : DialValidationError(Translatable("DialValidation", "LONGITUD no valida.")) {}

  protected:
    explicit ELongitudNoValida(const char* message) : DialValidationError(message) {}
};

// A longitude too far from the chosen zone's meridian, or beyond 180 degrees.
class ELongitudFueraDelHuso : public ELongitudNoValida {
  public:
    ELongitudFueraDelHuso()
        : ELongitudNoValida(Translatable(
              "DialValidation",
              "LONGITUD no valida. (Debe estar a menos de 45º del meridiano del huso horario y "
              "no pasar de 180º)")) {}
};

// A UTC offset that is not a time of the form +HH:MM, or lies outside -12:00..+14:00.
class EHusoHorarioNoValido : public DialValidationError {
  public:
    EHusoHorarioNoValido()
        : DialValidationError(Translatable(
              "DialValidation",
              "HUSO HORARIO no valido. (Escriba +HH:MM o -HH:MM, entre -12:00 y +14:00)")) {}
};

// A start year of the accurate sun that is not a whole number from 1900 to 2200.
class EAnoSolarNoValido : public DialValidationError {
  public:
    EAnoSolarNoValido()
        : DialValidationError(Translatable(
              "DialValidation", "AÑO del sol no valido. (Debe estar entre 1900 y 2200)")) {}
};

class EDeclinacionNoValida : public DialValidationError {
  public:
    EDeclinacionNoValida()
        : DialValidationError(Translatable("DialValidation",
                                           "DECLINACION no valida. (Debe estar entre 0º y 88º)")) {}
};

class EAlturaNoValida : public DialValidationError {
  public:
    EAlturaNoValida()
        : DialValidationError(
              Translatable("DialValidation", "ALTURA no valida. (Debe ser un número entero)")) {}
};

class EAnchuraNoValida : public DialValidationError {
  public:
    EAnchuraNoValida()
        : DialValidationError(
              Translatable("DialValidation", "ANCHURA no valida. (Debe ser un número entero)")) {}
};

class EDimensionNoValida : public DialValidationError {
  public:
    EDimensionNoValida()
        : DialValidationError(Translatable(
              "DialValidation", "ALTURA/ANCHURA debe ser menor de 10 (también ANCH/ALT<10)")) {}
};

// With the plane's options: a latitude outside 0..80 degrees, or typed with a sign (the
// hemisphere is the N/S choice).
class ELatitudPlanoNoValida : public DialValidationError {
  public:
    ELatitudPlanoNoValida()
        : DialValidationError(
              Translatable("DialValidation",
                           "LATITUD no valida. (Entre 0º y 80º, sin signo: elija Norte o Sur)")) {}
};

// With the plane's options: a declination over 180 degrees, or typed with a sign.
class EDeclinacionPlanoNoValida : public DialValidationError {
  public:
    EDeclinacionPlanoNoValida()
        : DialValidationError(Translatable(
              "DialValidation",
              "DECLINACION no valida. (Entre 0º y 180º, sin signo: elija Este u Oeste)")) {}
};

// A reclination that is not a number from -90 to 90 degrees.
class EReclinacionNoValida : public DialValidationError {
  public:
    EReclinacionNoValida()
        : DialValidationError(Translatable(
              "DialValidation", "RECLINACION no valida. (Debe estar entre -90º y 90º)")) {}
};

// A nodus height that is not a number above 0 and up to 100 m.
class EAlturaNodoNoValida : public DialValidationError {
  public:
    EAlturaNodoNoValida()
        : DialValidationError(Translatable(
              "DialValidation",
              "ALTURA DEL NODO no valida. (En mm, mayor que 0 y hasta 100000; vacía: la que "
              "encaja el dibujo)")) {}
};

// A face that the sun never lights, on any day at any hour.
class ECaraSinSol : public DialValidationError {
  public:
    ECaraSinSol()
        : DialValidationError(Translatable(
              "DialValidation",
              "El sol nunca ilumina esta cara: no hay nada que dibujar. (Cambie la declinación, "
              "la reclinación o el hemisferio)")) {}
};

// Shown for every other failure: a height or width of 0, latitude 23.45 exactly (no finite gnomon
// length), a value that cannot be stored.
inline constexpr const char* kComputationFailedMessage =
    Translatable("DialValidation", "Debe introducir un valor válido de la Anchura");

}  // namespace meridia
