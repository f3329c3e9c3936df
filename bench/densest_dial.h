// The dial the benchmarks draw: the densest the properties dialog allows (hours 4 a.m. to
// 9 p.m., 4 subdivisions, 4 month separations, date curves and both half years), made the way
// the dialog makes it, into the open document.
#pragma once

#include <string>

#include "document/dial_data.h"
#include "document/message_sink.h"
#include "document/properties_logic.h"
#include "document/properties_model.h"

namespace meridia::bench {

// The dialog's values of the densest dial, "More precise" at precision 9.
inline TPropertiesModel DensestDialModel(int precision = 9) {
    TPropertiesModel model;
    model.EdHoraInicio = 4;
    model.EdHoraFinal = 9;
    model.EdSeparaciones2 = 4;
    model.EdPrecision2 = precision;
    model.EdMes = 4;
    model.CheckHiperbolas = model.Inviernoprimavera2 = model.Veranootono2 = true;
    return model;
}

// The document of `model`, as OK in the dialog leaves it (the dialog's results filled in).
inline void ComputeDocument(TPropertiesModel model) {
    class SilentMessages : public MessageSink {
      public:
        void ShowMessage(const std::string&) override {}
    } messages;
    DialData = TDialData{};
    ComputeDialFromProperties(messages, model, DialData);
    Properties = model;
}

}  // namespace meridia::bench
