<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Check</name>
    <message>
        <source>Checked: hour lines %1°, date curves %2°, clock-hour curves %3 min, worst %4 mm</source>
        <translation>Checked: hour lines %1°, date curves %2°, clock-hour curves %3 min, worst %4 mm</translation>
    </message>
    <message>
        <source>How carefully to measure: the dial reads up to %1 min wrong per degree of error in the wall&apos;s declination, %2 min per degree in the gnomon&apos;s angle and %3 min per mm in the nodus&apos;s height.</source>
        <translation>How carefully to measure: the dial reads up to %1 min wrong per degree of error in the wall&apos;s declination, %2 min per degree in the gnomon&apos;s angle and %3 min per mm in the nodus&apos;s height.</translation>
    </message>
    <message>
        <source>hour line</source>
        <translation>hour line</translation>
    </message>
    <message>
        <source>hour number</source>
        <translation>hour number</translation>
    </message>
    <message>
        <source>date curve</source>
        <translation>date curve</translation>
    </message>
    <message>
        <source>clock-hour curve</source>
        <translation>clock-hour curve</translation>
    </message>
    <message>
        <source>at month position %1</source>
        <translation>at month position %1</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>month position %1 at (%2, %3) mm</source>
        <translation>month position %1 at (%2, %3) mm</translation>
    </message>
    <message>
        <source>%1 h at (%2, %3) mm</source>
        <translation>%1 h at (%2, %3) mm</translation>
    </message>
    <message>
        <source>Tolerances: hour lines and hour numbers %1 degrees of hour angle, date curves %2 degrees of
declination, clock-hour curves %3 minutes of time, and %4 mm on the dial at 1:1 for any point.</source>
        <translation>Tolerances: hour lines and hour numbers %1 degrees of hour angle, date curves %2 degrees of
declination, clock-hour curves %3 minutes of time, and %4 mm on the dial at 1:1 for any point.</translation>
    </message>
    <message>
        <source>hour lines:</source>
        <translation>hour lines:</translation>
    </message>
    <message>
        <source>hour numbers:</source>
        <translation>hour numbers:</translation>
    </message>
    <message>
        <source>date curves:</source>
        <translation>date curves:</translation>
    </message>
    <message>
        <source>clock-hour curves:</source>
        <translation>clock-hour curves:</translation>
    </message>
    <message>
        <source>worst on the dial:</source>
        <translation>worst on the dial:</translation>
    </message>
    <message>
        <source>%1 checked</source>
        <translation>%1 checked</translation>
    </message>
    <message>
        <source>%1 strokes</source>
        <translation>%1 strokes</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 mm (%2 at (%3, %4) mm)</source>
        <translation>%1 mm (%2 at (%3, %4) mm)</translation>
    </message>
    <message>
        <source>Drawn where the sun never shines:</source>
        <translation>Drawn where the sun never shines:</translation>
    </message>
    <message>
        <source>Error budget (worst over the day and the year):</source>
        <translation>Error budget (worst over the day and the year):</translation>
    </message>
    <message>
        <source>%1 min per degree of wall declination</source>
        <translation>%1 min per degree of wall declination</translation>
    </message>
    <message>
        <source>%1 min per degree of gnomon angle</source>
        <translation>%1 min per degree of gnomon angle</translation>
    </message>
    <message>
        <source>%1 min per mm of nodus height</source>
        <translation>%1 min per mm of nodus height</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Pass</translation>
    </message>
    <message>
        <source>FAIL: past the tolerances</source>
        <translation>FAIL: past the tolerances</translation>
    </message>
</context>
<context>
    <name>DateLines</name>
    <message>
        <source>the motto is not UTF-8 text</source>
        <translation>the motto is not UTF-8 text</translation>
    </message>
    <message>
        <source>the motto is longer than %1 bytes</source>
        <translation>the motto is longer than %1 bytes</translation>
    </message>
    <message>
        <source>the motto holds a control character (a line break?)</source>
        <translation>the motto holds a control character (a line break?)</translation>
    </message>
    <message>
        <source>March equinox</source>
        <translation>March equinox</translation>
    </message>
    <message>
        <source>June solstice</source>
        <translation>June solstice</translation>
    </message>
    <message>
        <source>September equinox</source>
        <translation>September equinox</translation>
    </message>
    <message>
        <source>December solstice</source>
        <translation>December solstice</translation>
    </message>
    <message>
        <source>there is no month %1 (1 to 12)</source>
        <translation>there is no month %1 (1 to 12)</translation>
    </message>
    <message>
        <source>there is no day %1 in month %2</source>
        <translation>there is no day %1 in month %2</translation>
    </message>
    <message>
        <source>the label is not UTF-8 text</source>
        <translation>the label is not UTF-8 text</translation>
    </message>
    <message>
        <source>the label is longer than %1 bytes</source>
        <translation>the label is longer than %1 bytes</translation>
    </message>
    <message>
        <source>the colour is not a colour of red, green and blue</source>
        <translation>the colour is not a colour of red, green and blue</translation>
    </message>
    <message>
        <source>%1 are texts and take no line width</source>
        <translation>%1 are texts and take no line width</translation>
    </message>
    <message>
        <source>a line width must be from 0.13 to 5 mm</source>
        <translation>a line width must be from 0.13 to 5 mm</translation>
    </message>
    <message>
        <source>the font&apos;s name is not UTF-8 text</source>
        <translation>the font&apos;s name is not UTF-8 text</translation>
    </message>
    <message>
        <source>the font&apos;s name is longer than %1 bytes</source>
        <translation>the font&apos;s name is longer than %1 bytes</translation>
    </message>
    <message>
        <source>the font&apos;s name holds a control character</source>
        <translation>the font&apos;s name holds a control character</translation>
    </message>
    <message>
        <source>the font&apos;s name begins or ends with a blank</source>
        <translation>the font&apos;s name begins or ends with a blank</translation>
    </message>
</context>
<context>
    <name>DefaultTexts</name>
    <message>
        <source> In any place of the Atlantic Ocean </source>
        <translation> Anywhere in the Atlantic Ocean </translation>
    </message>
    <message>
        <source>28 of June of 1998</source>
        <translation>28 June 1998</translation>
    </message>
    <message>
        <source>Meridia user</source>
        <translation>Meridia user</translation>
    </message>
    <message>
        <source>Thank&apos;s for try</source>
        <translation>Thanks for trying</translation>
    </message>
</context>
<context>
    <name>DialValidation</name>
    <message>
        <source>LATITUD no valida. (Latitud debe ser menor que 80º)</source>
        <translation>Invalid LATITUDE. (The latitude must be less than 80°)</translation>
    </message>
    <message>
        <source>LONGITUD no valida.</source>
        <translation>Invalid LONGITUDE.</translation>
    </message>
    <message>
        <source>DECLINACION no valida. (Debe estar entre 0º y 88º)</source>
        <translation>Invalid DECLINATION. (It must be between 0° and 88°)</translation>
    </message>
    <message>
        <source>ALTURA no valida. (Debe ser un número entero)</source>
        <translation>Invalid HEIGHT. (It must be a whole number)</translation>
    </message>
    <message>
        <source>ANCHURA no valida. (Debe ser un número entero)</source>
        <translation>Invalid WIDTH. (It must be a whole number)</translation>
    </message>
    <message>
        <source>ALTURA/ANCHURA debe ser menor de 10 (también ANCH/ALT&lt;10)</source>
        <translation>HEIGHT/WIDTH must be less than 10 (and WIDTH/HEIGHT less than 10 too)</translation>
    </message>
    <message>
        <source>Debe introducir un valor válido de la Anchura</source>
        <translation>You must enter a valid value for the width</translation>
    </message>
    <message>
        <source>LONGITUD no valida. (Debe estar a menos de 45º del meridiano del huso horario y no pasar de 180º)</source>
        <translation>Invalid LONGITUDE. (It must lie within 45° of the time zone&apos;s meridian and not beyond 180°)</translation>
    </message>
    <message>
        <source>HUSO HORARIO no valido. (Escriba +HH:MM o -HH:MM, entre -12:00 y +14:00)</source>
        <translation>Invalid TIME ZONE. (Type +HH:MM or -HH:MM, between -12:00 and +14:00)</translation>
    </message>
    <message>
        <source>AÑO del sol no valido. (Debe estar entre 1900 y 2200)</source>
        <translation>Invalid sun YEAR. (It must be between 1900 and 2200)</translation>
    </message>
    <message>
        <source>LATITUD no valida. (Entre 0º y 80º, sin signo: elija Norte o Sur)</source>
        <translation>Invalid LATITUDE. (From 0° to 80°, without a sign: choose North or South)</translation>
    </message>
    <message>
        <source>DECLINACION no valida. (Entre 0º y 180º, sin signo: elija Este u Oeste)</source>
        <translation>Invalid DECLINATION. (From 0° to 180°, without a sign: choose East or West)</translation>
    </message>
    <message>
        <source>RECLINACION no valida. (Debe estar entre -90º y 90º)</source>
        <translation>Invalid RECLINATION. (It must be from -90° to 90°)</translation>
    </message>
    <message>
        <source>ALTURA DEL NODO no valida. (En mm, mayor que 0 y hasta 100000; vacía: la que encaja el dibujo)</source>
        <translation>Invalid NODUS HEIGHT. (In mm, above 0 and up to 100000; empty: the height that fits the drawing)</translation>
    </message>
    <message>
        <source>El sol nunca ilumina esta cara: no hay nada que dibujar. (Cambie la declinación, la reclinación o el hemisferio)</source>
        <translation>The sun never lights this face: there is nothing to draw. (Change the declination, the reclination or the hemisphere)</translation>
    </message>
    <message>
        <source>LATITUD no valida. (Sin signo: para el sur, marque Cualquier plano y elija Sur)</source>
        <translation>Invalid LATITUDE. (Without a sign: for the south, tick &quot;Any plane, either hemisphere&quot; and choose South)</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>a dial document</source>
        <translation>a dial document</translation>
    </message>
    <message>
        <source>Cannot read</source>
        <translation>Cannot read</translation>
    </message>
    <message>
        <source>the file holds %1 bytes, a dial document holds %2</source>
        <translation>the file holds %1 bytes, a dial document holds %2</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>a folder</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>a character device</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>a block device</translation>
    </message>
    <message>
        <source>a FIFO (named pipe)</source>
        <translation>a FIFO (named pipe)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>a socket</translation>
    </message>
    <message>
        <source>a special file</source>
        <translation>a special file</translation>
    </message>
    <message>
        <source>it is %1, not %2</source>
        <translation>it is %1, not %2</translation>
    </message>
    <message>
        <source>Cannot open</source>
        <translation>Cannot open</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 is read-only</translation>
    </message>
    <message>
        <source>no file name was given</source>
        <translation>no file name was given</translation>
    </message>
    <message>
        <source>a regular file</source>
        <translation>a regular file</translation>
    </message>
    <message>
        <source>the file</source>
        <translation>the file</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot;</source>
        <translation>the folder &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the file is no longer open for writing</source>
        <translation>the file is no longer open for writing</translation>
    </message>
    <message>
        <source>Cannot write</source>
        <translation>Cannot write</translation>
    </message>
</context>
<context>
    <name>FullSizeTemplate</name>
    <message>
        <source>%1: %2 from the left edge, %3 from the top edge</source>
        <translation>%1: %2 from the left edge, %3 from the top edge</translation>
    </message>
    <message>
        <source>gnomon foot</source>
        <translation>gnomon foot</translation>
    </message>
    <message>
        <source>rod foot</source>
        <translation>rod foot</translation>
    </message>
    <message>
        <source>straight down (the vertical)</source>
        <translation>straight down (the vertical)</translation>
    </message>
    <message>
        <source>to the left of the vertical</source>
        <translation>to the left of the vertical</translation>
    </message>
    <message>
        <source>to the right of the vertical</source>
        <translation>to the right of the vertical</translation>
    </message>
    <message>
        <source>foot</source>
        <translation>foot</translation>
    </message>
    <message>
        <source>tip</source>
        <translation>tip</translation>
    </message>
    <message>
        <source>style (hypotenuse), from the foot to the tip: %1</source>
        <translation>style (hypotenuse), from the foot to the tip: %1</translation>
    </message>
    <message>
        <source>wall leg, on the substyle line: %1</source>
        <translation>wall leg, on the substyle line: %1</translation>
    </message>
    <message>
        <source>leg square to the wall, at the tip: %1</source>
        <translation>leg square to the wall, at the tip: %1</translation>
    </message>
    <message>
        <source>style angle, at the foot: %1</source>
        <translation>style angle, at the foot: %1</translation>
    </message>
    <message>
        <source>tab: fold on the dash-dot line, fix it to the wall</source>
        <translation>tab: fold on the dash-dot line, fix it to the wall</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>print at 100 % (no fit to page)</source>
        <translation>print at 100 % (no fit to page)</translation>
    </message>
    <message>
        <source>this bar must measure 100 mm</source>
        <translation>this bar must measure 100 mm</translation>
    </message>
    <message>
        <source> — row %1, column %2 of %3 × %4 — 1:1, %5</source>
        <translation> — row %1, column %2 of %3 × %4 — 1:1, %5</translation>
    </message>
    <message>
        <source>Meridia — full-size template</source>
        <translation>Meridia — full-size template</translation>
    </message>
    <message>
        <source>1 sheet of %1 × %2 mm</source>
        <translation>1 sheet of %1 × %2 mm</translation>
    </message>
    <message>
        <source>%1 sheets of %2 × %3 mm, in %4 × %5 (rows × columns), overlap %6 mm</source>
        <translation>%1 sheets of %2 × %3 mm, in %4 × %5 (rows × columns), overlap %6 mm</translation>
    </message>
    <message>
        <source>Check the 100 mm bars of every sheet. Cut each sheet along its dashed lines on the left and top,</source>
        <translation>Check the 100 mm bars of every sheet. Cut each sheet along its dashed lines on the left and top,</translation>
    </message>
    <message>
        <source>lay it over its neighbours so that the half crosses at the cut meet those beneath, and tape it.</source>
        <translation>lay it over its neighbours so that the half crosses at the cut meet those beneath, and tape it.</translation>
    </message>
    <message>
        <source>Mounting the gnomon</source>
        <translation>Mounting the gnomon</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Sheet</translation>
    </message>
    <message>
        <source>Gnomon rod</source>
        <translation>Gnomon rod</translation>
    </message>
    <message>
        <source>Gnomon plate</source>
        <translation>Gnomon plate</translation>
    </message>
    <message>
        <source>Gnomon foot: %1 from the dial&apos;s left edge, %2 from its top edge (the middle of the top edge).</source>
        <translation>Gnomon foot: %1 from the dial&apos;s left edge, %2 from its top edge (the middle of the top edge).</translation>
    </message>
    <message>
        <source>Substyle line: from the foot downwards at %1 %2 (as drawn on the template).</source>
        <translation>Substyle line: from the foot downwards at %1 %2 (as drawn on the template).</translation>
    </message>
    <message>
        <source>Style angle (between the gnomon&apos;s edge and the wall): %1.</source>
        <translation>Style angle (between the gnomon&apos;s edge and the wall): %1.</translation>
    </message>
    <message>
        <source>Gnomon length for this drawing, from the foot to the tip: %1.</source>
        <translation>Gnomon length for this drawing, from the foot to the tip: %1.</translation>
    </message>
    <message>
        <source>Plate: set its wall leg (%1) on the substyle line with its sharp corner on the foot, and stand it square to the wall.</source>
        <translation>Plate: set its wall leg (%1) on the substyle line with its sharp corner on the foot, and stand it square to the wall.</translation>
    </message>
    <message>
        <source>Rod instead of a plate: at the perpendicular foot, %1 from the left edge and %2 from the top edge, a rod square to the wall with its tip %3 from the wall.</source>
        <translation>Rod instead of a plate: at the perpendicular foot, %1 from the left edge and %2 from the top edge, a rod square to the wall with its tip %3 from the wall.</translation>
    </message>
    <message>
        <source>Before fixing: check the wall&apos;s declination with Utilities Extra! &gt; Declination NOT at mid-day (the shadow of a plumb line at a known clock time) and compare it with the design.</source>
        <translation>Before fixing: check the wall&apos;s declination with Utilities &gt; Wall declination (not at noon) (the shadow of a plumb line at a known clock time) and compare it with the design.</translation>
    </message>
    <message>
        <source>Place: %1</source>
        <translation>Place: %1</translation>
    </message>
    <message>
        <source>Latitude %1, longitude %2</source>
        <translation>Latitude %1, longitude %2</translation>
    </message>
    <message>
        <source>Wall declination %1</source>
        <translation>Wall declination %1</translation>
    </message>
    <message>
        <source>Dial %1 cm wide, %2 cm high</source>
        <translation>Dial %1 cm wide, %2 cm high</translation>
    </message>
    <message>
        <source>up</source>
        <translation>up</translation>
    </message>
    <message>
        <source>level</source>
        <translation>level</translation>
    </message>
    <message>
        <source>Every sheet keeps a margin of %1 on each side; the drawing is printed inside it.</source>
        <translation>Every sheet keeps a margin of %1 on each side; the drawing is printed inside it.</translation>
    </message>
    <message>
        <source>The dial&apos;s top edge lies %1 below the paper&apos;s top edge on the sheets of row A.</source>
        <translation>The dial&apos;s top edge lies %1 below the paper&apos;s top edge on the sheets of row A.</translation>
    </message>
    <message>
        <source>Style angle %1 (square to the face, no substyle), gnomon length for this drawing %2</source>
        <translation>Style angle %1 (square to the face, no substyle), gnomon length for this drawing %2</translation>
    </message>
    <message>
        <source>Style angle %1, substyle angle %2 %3, gnomon length for this drawing %4</source>
        <translation>Style angle %1, substyle angle %2 %3, gnomon length for this drawing %4</translation>
    </message>
    <message>
        <source>Nodus (the style&apos;s tip): %1 above the face, over the point %2 from the dial&apos;s left edge and %3 from its top edge.</source>
        <translation>Nodus (the style&apos;s tip): %1 above the face, over the point %2 from the dial&apos;s left edge and %3 from its top edge.</translation>
    </message>
    <message>
        <source>Equatorial face: the style stands square to the face. Set a rod square to the face at that point, its tip %1 from the face.</source>
        <translation>Equatorial face: the style stands square to the face. Set a rod square to the face at that point, its tip %1 from the face.</translation>
    </message>
    <message>
        <source>Polar face: the style is parallel to the face, along the substyle line (%1 from the face&apos;s vertical). Set a plate or rod parallel to the face over that line, its edge %2 from the face.</source>
        <translation>Polar face: the style is parallel to the face, along the substyle line (%1 from the face&apos;s vertical). Set a plate or rod parallel to the face over that line, its edge %2 from the face.</translation>
    </message>
    <message>
        <source>Style foot: %1 from the dial&apos;s left edge, %2 from its top edge%3; the substyle line runs from it through the nodus&apos;s foot, %4 from the face&apos;s vertical.</source>
        <translation>Style foot: %1 from the dial&apos;s left edge, %2 from its top edge%3; the substyle line runs from it through the nodus&apos;s foot, %4 from the face&apos;s vertical.</translation>
    </message>
    <message>
        <source> (beyond the dial&apos;s edge)</source>
        <translation> (beyond the dial&apos;s edge)</translation>
    </message>
    <message>
        <source>Style angle (between the style and the face): %1; style length from the foot to the nodus: %2.</source>
        <translation>Style angle (between the style and the face): %1; style length from the foot to the nodus: %2.</translation>
    </message>
    <message>
        <source>Or a rod square to the face at the nodus&apos;s foot, its tip %1 from the face.</source>
        <translation>Or a rod square to the face at the nodus&apos;s foot, its tip %1 from the face.</translation>
    </message>
    <message>
        <source>nodus</source>
        <translation>nodus</translation>
    </message>
    <message>
        <source>rod square to the face, its tip the nodus: %1</source>
        <translation>rod square to the face, its tip the nodus: %1</translation>
    </message>
    <message>
        <source>height of the style above the face: %1</source>
        <translation>height of the style above the face: %1</translation>
    </message>
    <message>
        <source>stand it on the substyle line, the mark over the nodus&apos;s foot</source>
        <translation>stand it on the substyle line, the mark over the nodus&apos;s foot</translation>
    </message>
    <message>
        <source>Reclination %1</source>
        <translation>Reclination %1</translation>
    </message>
    <message>
        <source>Plate %1 thick: stand it centred on the substyle line, its faces on the two dash-dot lines beside it. Seen facing the wall, the edge of its left face casts the shadow that reads the left half of the dial (the morning on a wall facing south), the edge of its right face the right half; the two lines along the substyle stand %1 apart.</source>
        <translation>Plate %1 thick: stand it centred on the substyle line, its faces on the two dash-dot lines beside it. Seen facing the wall, the edge of its left face casts the shadow that reads the left half of the dial (the morning on a wall facing south), the edge of its right face the right half; the two lines along the substyle stand %1 apart.</translation>
    </message>
    <message>
        <source>thickness %1: the edge of each face is a style, the left face&apos;s for the left half of the dial, the right face&apos;s for the right half</source>
        <translation>thickness %1: the edge of each face is a style, the left face&apos;s for the left half of the dial, the right face&apos;s for the right half</translation>
    </message>
    <message>
        <source>straight up (the vertical)</source>
        <translation>straight up (the vertical)</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>el nombre tiene bytes que no son texto UTF-8 y podría designar otro fichero; cámbielo de nombre</source>
        <translation>the name holds bytes that are not UTF-8 text and could stand for another file; rename it</translation>
    </message>
</context>
<context>
    <name>PrinterLegend</name>
    <message>
        <source>Verano - Otoño</source>
        <translation>Summer - Autumn</translation>
    </message>
    <message>
        <source>Invierno - Primavera</source>
        <translation>Winter - Spring</translation>
    </message>
    <message>
        <source>Designed with Meridia, declining vertical sundials for the northern hemisphere</source>
        <translation>Designed with Meridia, declining vertical sundials for the northern hemisphere</translation>
    </message>
    <message>
        <source>Long. Gnomon: %1 cm.</source>
        <translation>Gnomon length: %1 cm</translation>
    </message>
    <message>
        <source>Ang. Subestilar: %1 º</source>
        <translation>Substyle angle: %1°</translation>
    </message>
    <message>
        <source>a la izquierda</source>
        <translation>to the left</translation>
    </message>
    <message>
        <source>a la derecha</source>
        <translation>to the right</translation>
    </message>
    <message>
        <source>Ang. Estilar: %1 º</source>
        <translation>Style angle: %1°</translation>
    </message>
    <message>
        <source>Plano: %1º %2, declinación %3º %4, reclinación %5º</source>
        <translation>Plane: %1° %2, declination %3° %4, reclination %5°</translation>
    </message>
    <message>
        <source>; solo donde da el sol</source>
        <translation>; only where the sun shines</translation>
    </message>
    <message>
        <source>Designed with Meridia, sundials on any plane, anywhere</source>
        <translation>Designed with Meridia, sundials on any plane, anywhere</translation>
    </message>
</context>
<context>
    <name>ProgressPanel</name>
    <message>
        <source>Drawing hour %1</source>
        <translation>Drawing hour %1</translation>
    </message>
</context>
<context>
    <name>PropertiesTexts</name>
    <message>
        <source>place</source>
        <translation>place</translation>
    </message>
    <message>
        <source>date of design</source>
        <translation>date of design</translation>
    </message>
    <message>
        <source>author</source>
        <translation>author</translation>
    </message>
    <message>
        <source>comment</source>
        <translation>comment</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Shadow</name>
    <message>
        <source>Sun %1° high, azimuth %2°</source>
        <translation>Sun %1° high, azimuth %2°</translation>
    </message>
    <message>
        <source>the sun is below the horizon</source>
        <translation>the sun is below the horizon</translation>
    </message>
    <message>
        <source>the sun is behind the face</source>
        <translation>the sun is behind the face</translation>
    </message>
    <message>
        <source>the dial reads %1 solar, %2 on the clock</source>
        <translation>the dial reads %1 solar, %2 on the clock</translation>
    </message>
</context>
<context>
    <name>SolFile</name>
    <message>
        <source>The line families stored after the dial record are damaged (%1); the dial is drawn without them.</source>
        <translation>The line families stored after the dial record are damaged (%1); the dial is drawn without them.</translation>
    </message>
    <message>
        <source>The %1 bytes after the dial record are not Meridia&apos;s line families; they are ignored.</source>
        <translation>The %1 bytes after the dial record are not Meridia&apos;s line families; they are ignored.</translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation>it is cut short</translation>
    </message>
    <message>
        <source>The line families after the dial record are of version %1, which this program does not know; the dial is drawn without them.</source>
        <translation>The line families after the dial record are of version %1, which this program does not know; the dial is drawn without them.</translation>
    </message>
    <message>
        <source>its length is wrong</source>
        <translation>its length is wrong</translation>
    </message>
    <message>
        <source>its check value is wrong</source>
        <translation>its check value is wrong</translation>
    </message>
    <message>
        <source>a field is cut short</source>
        <translation>a field is cut short</translation>
    </message>
    <message>
        <source>a value is out of its range</source>
        <translation>a value is out of its range</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>Lat: %1º</source>
        <translation>Lat: %1°</translation>
    </message>
    <message>
        <source>Lon: %1º</source>
        <translation>Lon: %1°</translation>
    </message>
    <message>
        <source>Dec: %1º</source>
        <translation>Dec: %1°</translation>
    </message>
    <message>
        <source>, verano +1 h</source>
        <translation>, summer +1 h</translation>
    </message>
    <message>
        <source>sol preciso %1-%2</source>
        <translation>accurate sun %1-%2</translation>
    </message>
</context>
<context>
    <name>meridia::HelpWindow</name>
    <message>
        <source>Meridia Help</source>
        <translation>Meridia Help</translation>
    </message>
</context>
<context>
    <name>meridia::LineFamiliesPage</name>
    <message>
        <source>Italian hours (since sunset, 13 to 23)</source>
        <translation>Italian hours (since sunset, 13 to 23)</translation>
    </message>
    <message>
        <source>Babylonian hours (since sunrise, 1 to 11)</source>
        <translation>Babylonian hours (since sunrise, 1 to 11)</translation>
    </message>
    <message>
        <source>Signs of the zodiac at the month curves</source>
        <translation>Signs of the zodiac at the month curves</translation>
    </message>
    <message>
        <source>Date lines of your own:</source>
        <translation>Date lines of your own:</translation>
    </message>
    <message>
        <source>Date (MM-DD)</source>
        <translation>Date (MM-DD)</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Solstices and equinoxes</source>
        <translation>Solstices and equinoxes</translation>
    </message>
    <message>
        <source>Hour numbers:</source>
        <translation>Hour numbers:</translation>
    </message>
    <message>
        <source>1 2 3 4 (Arabic)</source>
        <translation>1 2 3 4 (Arabic)</translation>
    </message>
    <message>
        <source>I II III IV (Roman)</source>
        <translation>I II III IV (Roman)</translation>
    </message>
    <message>
        <source>I II III IIII (Roman, four as IIII)</source>
        <translation>I II III IIII (Roman, four as IIII)</translation>
    </message>
    <message>
        <source>Size of the hour numbers:</source>
        <translation>Size of the hour numbers:</translation>
    </message>
    <message>
        <source>Colours:</source>
        <translation>Colours:</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Black, for stone carving</source>
        <translation>Black, for stone carving</translation>
    </message>
    <message>
        <source>Painted</source>
        <translation>Painted</translation>
    </message>
    <message>
        <source>Motto:</source>
        <translation>Motto:</translation>
    </message>
    <message>
        <source>Motto along:</source>
        <translation>Motto along:</translation>
    </message>
    <message>
        <source>the top edge</source>
        <translation>the top edge</translation>
    </message>
    <message>
        <source>the bottom edge</source>
        <translation>the bottom edge</translation>
    </message>
    <message>
        <source>an arc about the foot</source>
        <translation>an arc about the foot</translation>
    </message>
    <message>
        <source>Thickness of the gnomon&apos;s plate:</source>
        <translation>Thickness of the gnomon&apos;s plate:</translation>
    </message>
    <message>
        <source>0: a style of no thickness. With a thickness each half of the dial is drawn for the plate&apos;s edge that casts it.</source>
        <translation>0: a style of no thickness. With a thickness each half of the dial is drawn for the plate&apos;s edge that casts it.</translation>
    </message>
    <message>
        <source>Date line %1</source>
        <translation>Date line %1</translation>
    </message>
    <message>
        <source>write the date as MM-DD (06-21), not &quot;%1&quot;</source>
        <translation>write the date as MM-DD (06-21), not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>At most %1 date lines.</source>
        <translation>At most %1 date lines.</translation>
    </message>
    <message>
        <source>Motto</source>
        <translation>Motto</translation>
    </message>
    <message>
        <source>Hour lines</source>
        <translation>Hour lines</translation>
    </message>
    <message>
        <source>Half hours</source>
        <translation>Half hours</translation>
    </message>
    <message>
        <source>Month curves</source>
        <translation>Month curves</translation>
    </message>
    <message>
        <source>Curves between the months</source>
        <translation>Curves between the months</translation>
    </message>
    <message>
        <source>Clock hours, December to June</source>
        <translation>Clock hours, December to June</translation>
    </message>
    <message>
        <source>Clock hours, June to December</source>
        <translation>Clock hours, June to December</translation>
    </message>
    <message>
        <source>Italian hours</source>
        <translation>Italian hours</translation>
    </message>
    <message>
        <source>Babylonian hours</source>
        <translation>Babylonian hours</translation>
    </message>
    <message>
        <source>Date lines of your own</source>
        <translation>Date lines of your own</translation>
    </message>
    <message>
        <source>Hour numbers</source>
        <translation>Hour numbers</translation>
    </message>
    <message>
        <source>Signs of the zodiac</source>
        <translation>Signs of the zodiac</translation>
    </message>
    <message>
        <source>Each family&apos;s colour and line width at 1:1 (choosing the colours above fills the table; a change here is that family&apos;s only):</source>
        <translation>Each family&apos;s colour and line width at 1:1 (choosing the colours above fills the table; a change here is that family&apos;s only):</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Choose the colour of this family</source>
        <translation>Choose the colour of this family</translation>
    </message>
    <message>
        <source>Font of the dial&apos;s texts:</source>
        <translation>Font of the dial&apos;s texts:</translation>
    </message>
    <message>
        <source>The hour numbers, the families&apos; numbers and labels and the motto; without it, the program&apos;s own font</source>
        <translation>The hour numbers, the families&apos; numbers and labels and the motto; without it, the program&apos;s own font</translation>
    </message>
    <message>
        <source>Choose the font of the dial&apos;s texts.</source>
        <translation>Choose the font of the dial&apos;s texts.</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Font</translation>
    </message>
</context>
<context>
    <name>meridia::MainFormDrawingHost</name>
    <message>
        <source>No printer has been chosen</source>
        <translation>No printer has been chosen</translation>
    </message>
</context>
<context>
    <name>meridia::PlaneBox</name>
    <message>
        <source>Plane</source>
        <translation>Plane</translation>
    </message>
    <message>
        <source>Any plane, either hemisphere</source>
        <translation>Any plane, either hemisphere</translation>
    </message>
    <message>
        <source>Reclining and inclining faces, horizontal dials, the southern hemisphere and the tropics; off: the vertical wall in the north</source>
        <translation>Reclining and inclining faces, horizontal dials, the southern hemisphere and the tropics; off: the vertical wall in the north</translation>
    </message>
    <message>
        <source>Reclination:</source>
        <translation>Reclination:</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>degrees</translation>
    </message>
    <message>
        <source>0 vertical; 90 a horizontal dial facing up; negative leaning forward, -90 facing down</source>
        <translation>0 vertical; 90 a horizontal dial facing up; negative leaning forward, -90 facing down</translation>
    </message>
    <message>
        <source>Nodus height:</source>
        <translation>Nodus height:</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Height of the style&apos;s tip above the face; empty: the height that fits the drawing</source>
        <translation>Height of the style&apos;s tip above the face; empty: the height that fits the drawing</translation>
    </message>
    <message>
        <source>Only where the sun shines</source>
        <translation>Only where the sun shines</translation>
    </message>
    <message>
        <source>The sun never reaches this face, on any day at any hour: there is nothing to draw.</source>
        <translation>The sun never reaches this face, on any day at any hour: there is nothing to draw.</translation>
    </message>
</context>
<context>
    <name>meridia::PlaneFigure</name>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
</context>
<context>
    <name>meridia::ProgressPanelWidget</name>
    <message>
        <source>Current:</source>
        <translation>Current:</translation>
    </message>
    <message>
        <source>Total process:</source>
        <translation>Overall:</translation>
    </message>
</context>
<context>
    <name>meridia::QtPlatform</name>
    <message>
        <source>Print to a PDF file</source>
        <translation>Print to a PDF file</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>The design &quot;%1&quot; has changes that are not saved. Save them first?</source>
        <translation>The design &quot;%1&quot; has changes that are not saved. Save them first?</translation>
    </message>
</context>
<context>
    <name>meridia::RecentFilesMenu</name>
    <message>
        <source> (not found)</source>
        <translation> (not found)</translation>
    </message>
    <message>
        <source>%1: this file no longer exists</source>
        <translation>%1: this file no longer exists</translation>
    </message>
</context>
<context>
    <name>meridia::RodMarksPage</name>
    <message>
        <source>Mark the shadow of a rod&apos;s tip at two clock times of one day; give each mark&apos;s distance right of and below any point of the wall.</source>
        <translation>Mark the shadow of a rod&apos;s tip at two clock times of one day; give each mark&apos;s distance right of and below any point of the wall.</translation>
    </message>
    <message>
        <source>&amp;Work out</source>
        <translation>&amp;Work out</translation>
    </message>
    <message>
        <source>The wall declines %1° %2; the rod&apos;s tip stands %3 mm from it.</source>
        <translation>The wall declines %1° %2; the rod&apos;s tip stands %3 mm from it.</translation>
    </message>
    <message>
        <source>east</source>
        <translation>east</translation>
    </message>
    <message>
        <source>west</source>
        <translation>west</translation>
    </message>
    <message>
        <source>Cannot work out the wall: %1</source>
        <translation>Cannot work out the wall: %1</translation>
    </message>
    <message>
        <source>%1° %2, the rod&apos;s tip %3 mm from it</source>
        <translation>%1° %2, the rod&apos;s tip %3 mm from it</translation>
    </message>
    <message>
        <source>Or it declines %1.</source>
        <translation>Or it declines %1.</translation>
    </message>
</context>
<context>
    <name>meridia::TAboutBox</name>
    <message>
        <source>About Meridia</source>
        <translation>About Meridia</translation>
    </message>
    <message>
        <source>BACK TO THE PROGRAM</source>
        <translation>BACK TO THE PROGRAM</translation>
    </message>
    <message>
        <source>Sundials for walls that face any way</source>
        <translation>Sundials for walls that face any way</translation>
    </message>
    <message>
        <source>Comments welcome: see Help Topics</source>
        <translation>Comments welcome: see Help Topics</translation>
    </message>
</context>
<context>
    <name>meridia::TCaracteristicas</name>
    <message>
        <source>N -&gt; Hemisferio Norte  : S -&gt; Hem. Sur</source>
        <translation>N: northern hemisphere, S: southern hemisphere</translation>
    </message>
    <message>
        <source>N -&gt; Hemisferio Norte  - S -&gt; Hem. Sur</source>
        <translation>N: northern hemisphere, S: southern hemisphere</translation>
    </message>
    <message>
        <source>E -&gt; Longitud Este :  W -&gt; Longitud Oeste</source>
        <translation>E: east longitude, W: west longitude</translation>
    </message>
    <message>
        <source>E si la pared mira el Levante, es decir al Este</source>
        <translation>E if the wall faces the sunrise, that is, the east</translation>
    </message>
    <message>
        <source>Mapa para determinar graficamente Lat. y Long.</source>
        <translation>A map to find the latitude and longitude graphically</translation>
    </message>
    <message>
        <source>Properties of the Vertical Sun Dial</source>
        <translation>Properties of the vertical sundial</translation>
    </message>
    <message>
        <source>Where and Size</source>
        <translation>Place and size</translation>
    </message>
    <message>
        <source>Properties of the render</source>
        <translation>Drawing options</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>1 or 2 Hour plus</source>
        <translation>1 or 2 hours ahead</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>( Use map                    )</source>
        <translation>(Use the map)</translation>
    </message>
    <message>
        <source>Altura REAL del reloj en la pared</source>
        <translation>Real height of the dial on the wall</translation>
    </message>
    <message>
        <source>Anchura REAL del reloj en la pared</source>
        <translation>Real width of the dial on the wall</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>Wall Declination :</source>
        <translation>Wall declination:</translation>
    </message>
    <message>
        <source>la declinación será E 
 si la pared mira al Levante,
 es decir al Este</source>
        <translation>The declination is E
if the wall faces the sunrise,
that is, the east</translation>
    </message>
    <message>
        <source>grades</source>
        <translation>degrees</translation>
    </message>
    <message>
        <source>Latitude:</source>
        <translation>Latitude:</translation>
    </message>
    <message>
        <source>Longitude:</source>
        <translation>Longitude:</translation>
    </message>
    <message>
        <source>Height of the dial:</source>
        <translation>Height of the dial:</translation>
    </message>
    <message>
        <source>cm.</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>Width of the dial:</source>
        <translation>Width of the dial:</translation>
    </message>
    <message>
        <source>&amp;Calculate -&gt;</source>
        <translation>&amp;Calculate -&gt;</translation>
    </message>
    <message>
        <source>Calcula los valores del recuadro</source>
        <translation>Calculates the values in the box</translation>
    </message>
    <message>
        <source>Ang. del gnomon con el plano del reloj</source>
        <translation>Angle of the gnomon with the dial&apos;s plane</translation>
    </message>
    <message>
        <source>Ang. de la proyección del gnomon con la vertical</source>
        <translation>Angle of the gnomon&apos;s projection with the vertical</translation>
    </message>
    <message>
        <source>Estilar angle:</source>
        <translation>Style angle:</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>degrees</translation>
    </message>
    <message>
        <source>Subestilar angle:</source>
        <translation>Substyle angle:</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>degrees</translation>
    </message>
    <message>
        <source>Long og the gnomon:</source>
        <translation>Gnomon length:</translation>
    </message>
    <message>
        <source>Winter-Spring</source>
        <translation>Winter-Spring</translation>
    </message>
    <message>
        <source>Summer-Autumn</source>
        <translation>Summer-Autumn</translation>
    </message>
    <message>
        <source>Drawing of Hyperbolas</source>
        <translation>Draw the hyperbolas</translation>
    </message>
    <message>
        <source>Draw complete lines</source>
        <translation>Draw complete lines</translation>
    </message>
    <message>
        <source>Less precise</source>
        <translation>Less precise</translation>
    </message>
    <message>
        <source>half</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>More precise</source>
        <translation>More precise</translation>
    </message>
    <message>
        <source>Determina el grado de precisión en la evaluación de las curvas. Seleccione menos preciso para mejor rendimiento.</source>
        <translation>Sets how precisely the curves are computed. Choose less precise for a faster drawing.</translation>
    </message>
    <message>
        <source>Selecciona el numero de marcas entre horas</source>
        <translation>Chooses the number of marks between hours</translation>
    </message>
    <message>
        <source>Hour begins (A.M.) :</source>
        <translation>First hour (a.m.):</translation>
    </message>
    <message>
        <source>Hour final (P.M.) :</source>
        <translation>Last hour (p.m.):</translation>
    </message>
    <message>
        <source>Separ. of every month</source>
        <translation>Divisions of each month</translation>
    </message>
    <message>
        <source>Precision in the calculates of the curves:</source>
        <translation>Precision of the curve calculations:</translation>
    </message>
    <message>
        <source>Nº of separations for every hour:</source>
        <translation>Number of divisions of each hour:</translation>
    </message>
    <message>
        <source>Place of the location:</source>
        <translation>Place:</translation>
    </message>
    <message>
        <source>Date of design :</source>
        <translation>Date of design:</translation>
    </message>
    <message>
        <source>Author :</source>
        <translation>Author:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Comment:</translation>
    </message>
    <message>
        <source>+ 1 Hora   (usually for winter)</source>
        <translation>+ 1 hour (usually for winter)</translation>
    </message>
    <message>
        <source>+ 2 Horas  (usually for summer)</source>
        <translation>+ 2 hours (usually for summer)</translation>
    </message>
    <message>
        <source>Number of houes before sun hour:</source>
        <translation>Hours ahead of solar time:</translation>
    </message>
    <message>
        <source>gnomon length for this drawing</source>
        <translation>Gnomon length for this drawing</translation>
    </message>
    <message>
        <source>Characters a .sol document cannot hold will be stored as &quot;?&quot;: %1.</source>
        <translation>Characters a .sol document cannot hold will be stored as &quot;?&quot;: %1.</translation>
    </message>
    <message>
        <source>Diferencia de la hora oficial con UTC, +HH:MM (de -12:00 a +14:00; +05:30 vale). Vacio: hora de Greenwich mas una hora, como siempre</source>
        <translation>Difference of the official time from UTC, +HH:MM (from -12:00 to +14:00; +05:30 is allowed). Empty: Greenwich time plus one hour, as always</translation>
    </message>
    <message>
        <source>El huso adelanta una hora en verano. Con &quot;+ 2 Horas&quot; en la pagina &quot;1 or 2 Hour plus&quot; las horas se numeran en horario de verano</source>
        <translation>The zone moves one hour ahead in summer. With &quot;+ 2 hours&quot; on the page &quot;1 or 2 hours ahead&quot; the hours are numbered in summer time</translation>
    </message>
    <message>
        <source>Declinacion del sol y ecuacion del tiempo: las formulas ajustadas de siempre, o el sol preciso (efemerides ERFA, media de un ciclo de cuatro anos)</source>
        <translation>The sun&apos;s declination and the equation of time: the usual fitted formulas, or the accurate sun (ERFA ephemerides, the mean of a four-year cycle)</translation>
    </message>
    <message>
        <source>Primer ano del ciclo bisiesto de cuatro anos cuya media usa el sol preciso (1900 a 2200)</source>
        <translation>First year of the four-year leap cycle whose mean the accurate sun uses (1900 to 2200)</translation>
    </message>
    <message>
        <source>Time and sun</source>
        <translation>Time and sun</translation>
    </message>
    <message>
        <source>Find a city:</source>
        <translation>Find a city:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>none</translation>
    </message>
    <message>
        <source>One hour ahead in summer</source>
        <translation>One hour ahead in summer</translation>
    </message>
    <message>
        <source>Fitted formulas</source>
        <translation>Fitted formulas</translation>
    </message>
    <message>
        <source>Accurate sun (ERFA)</source>
        <translation>Accurate sun (ERFA)</translation>
    </message>
    <message>
        <source>UTC offset (+HH:MM):</source>
        <translation>UTC offset (+HH:MM):</translation>
    </message>
    <message>
        <source>Summer time:</source>
        <translation>Summer time:</translation>
    </message>
    <message>
        <source>Sun:</source>
        <translation>Sun:</translation>
    </message>
    <message>
        <source>Start year:</source>
        <translation>Start year:</translation>
    </message>
    <message>
        <source>Clock time of the hour curves and the sun they follow:</source>
        <translation>Clock time of the hour curves and the sun they follow:</translation>
    </message>
    <message>
        <source>a few letters</source>
        <translation>a few letters</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>Undo the last change to the design</source>
        <translation>Undo the last change to the design</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>Redo the change undone last</source>
        <translation>Redo the change undone last</translation>
    </message>
    <message>
        <source>The time zone is UTC%1, whose meridian is %2° %3; the longitude is %4° %5. Choose the place&apos;s own zone on the page &quot;Time and sun&quot;.</source>
        <translation>The time zone is UTC%1, whose meridian is %2° %3; the longitude is %4° %5. Choose the place&apos;s own zone on the page &quot;Time and sun&quot;.</translation>
    </message>
    <message>
        <source>Escriba unas letras de una ciudad y elijala de la lista: se rellenan la latitud, la longitud, el huso horario y el horario de verano. O escriba la latitud y la longitud en grados y minutos (40 25 N 3 42 W, 40°25&apos;N 3°42&apos;W) y pulse Intro</source>
        <translation>Type a few letters of a city and choose it from the list: the latitude, the longitude, the time zone and the summer time are filled in. Or type the latitude and the longitude in degrees and minutes (40 25 N 3 42 W, 40°25&apos;N 3°42&apos;W) and press Enter</translation>
    </message>
    <message>
        <source>El huso UTC%1 no corresponde a la longitud del documento: el reloj se dibuja sin huso, con las curvas de la hora de Greenwich + 1</source>
        <translation>The zone UTC%1 does not fit the longitude of the document: the dial is drawn without a zone, with the clock-hour curves of Greenwich time + 1 hour</translation>
    </message>
    <message>
        <source>Lines and looks</source>
        <translation>Lines and looks</translation>
    </message>
    <message>
        <source>Nodus height:</source>
        <translation>Nodus height:</translation>
    </message>
</context>
<context>
    <name>meridia::TFullSizeTemplate</name>
    <message>
        <source>Full-size template</source>
        <translation>Full-size template</translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation>&amp;Landscape</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>&amp;Single page of the real size (plotter, print shop)</source>
        <translation>&amp;Single page of the real size (plotter, print shop)</translation>
    </message>
    <message>
        <source>&amp;Gnomon rod and mounting sheet only</source>
        <translation>&amp;Gnomon rod and mounting sheet only</translation>
    </message>
    <message>
        <source>&amp;Gnomon plate and mounting sheet only</source>
        <translation>&amp;Gnomon plate and mounting sheet only</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;Paper:</translation>
    </message>
    <message>
        <source>&amp;Overlap:</source>
        <translation>&amp;Overlap:</translation>
    </message>
    <message>
        <source>&amp;Margin:</source>
        <translation>&amp;Margin:</translation>
    </message>
    <message>
        <source>Print at 100 % (no fit to page) and check the 100 mm bars.</source>
        <translation>Print at 100 % (no fit to page) and check the 100 mm bars.</translation>
    </message>
    <message>
        <source>&amp;Write PDF...</source>
        <translation>&amp;Write PDF...</translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>P&amp;rint...</translation>
    </message>
    <message>
        <source>Prints on a printer of this computer</source>
        <translation>Prints on a printer of this computer</translation>
    </message>
    <message>
        <source>1 page</source>
        <translation>1 page</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 pages</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Letter</translation>
    </message>
    <message>
        <source>%1 pages: 1 sheet of the dial (%2 × %3)</source>
        <translation>%1 pages: 1 sheet of the dial (%2 × %3)</translation>
    </message>
    <message>
        <source>%1 pages: %2 sheets of the dial (%3 × %4)</source>
        <translation>%1 pages: %2 sheets of the dial (%3 × %4)</translation>
    </message>
    <message>
        <source>C&amp;hecked against the sky, with the error budget</source>
        <translation>C&amp;hecked against the sky, with the error budget</translation>
    </message>
    <message>
        <source>Transfer &amp;grid of 10 cm squares</source>
        <translation>Transfer &amp;grid of 10 cm squares</translation>
    </message>
</context>
<context>
    <name>meridia::TMainForm</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>&amp;Save as...</source>
        <translation>&amp;Save as...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Export to .DXF</source>
        <translation>&amp;Export to DXF...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>Help &amp;Topics</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <source>Open a file</source>
        <translation>Open a file</translation>
    </message>
    <message>
        <source>Save current file</source>
        <translation>Save the current file</translation>
    </message>
    <message>
        <source>Exit application</source>
        <translation>Exit the program</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Utilities Extra!</source>
        <translation>&amp;Utilities</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Nuevo</source>
        <translation>New design</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Open a design</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Save the design</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print the dial</translation>
    </message>
    <message>
        <source>Prop.</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Modificar opciones</source>
        <translation>Change the options</translation>
    </message>
    <message>
        <source>Redraw</source>
        <translation>Redraw</translation>
    </message>
    <message>
        <source>Redibujar el reloj</source>
        <translation>Redraw the dial</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Exit</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Relojes de sol (*.sol);;All Files (*.*)</source>
        <translation>Sundials (*.sol);;All files (*)</translation>
    </message>
    <message>
        <source>Fichero Corrompido !!!</source>
        <translation>Corrupted file!</translation>
    </message>
    <message>
        <source>Guardar el Reloj...</source>
        <translation>Save the dial...</translation>
    </message>
    <message>
        <source>Meridia files (*.sol *.SOL)</source>
        <translation>Meridia files (*.sol *.SOL)</translation>
    </message>
    <message>
        <source>DXF files (*.DXF *.dxf)</source>
        <translation>DXF files (*.DXF *.dxf)</translation>
    </message>
    <message>
        <source>Full-size &amp;template...</source>
        <translation>Full-size &amp;template...</translation>
    </message>
    <message>
        <source>PDF files (*.pdf *.PDF)</source>
        <translation>PDF files (*.pdf *.PDF)</translation>
    </message>
    <message>
        <source>SVG drawing at 1:1 (*.svg *.SVG);;DXF drawing in millimetres (*.dxf *.DXF)</source>
        <translation>SVG drawing at 1:1 (*.svg *.SVG);;DXF drawing in millimetres (*.dxf *.DXF)</translation>
    </message>
    <message>
        <source>Sa&amp;ve</source>
        <translation>Sa&amp;ve</translation>
    </message>
    <message>
        <source>Export f&amp;ull size (SVG / DXF in mm)...</source>
        <translation>Export f&amp;ull size (SVG / DXF in mm)...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>&amp;Declination NOT at mid-day</source>
        <translation>&amp;Wall declination (not at noon)...</translation>
    </message>
    <message>
        <source>&amp;Time equation</source>
        <translation>E&amp;quation of time</translation>
    </message>
    <message>
        <source>Save the design in its file</source>
        <translation>Save the design in its file</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>Save the full-size template as PDF</source>
        <translation>Save the full-size template as PDF</translation>
    </message>
    <message>
        <source>Save the dial at full size as SVG or DXF</source>
        <translation>Save the dial at full size as SVG or DXF</translation>
    </message>
    <message>
        <source>%1: a full-size drawing is written as .svg or .dxf; nothing was written.</source>
        <translation>%1: a full-size drawing is written as .svg or .dxf; nothing was written.</translation>
    </message>
    <message>
        <source>%1[*] - Meridia v1.01</source>
        <translation>%1[*] - Meridia v1.01</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>Zoom &amp;in</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>Zoom &amp;out</translation>
    </message>
    <message>
        <source>&amp;Fit to window</source>
        <translation>&amp;Fit to window</translation>
    </message>
    <message>
        <source>&amp;Real size on screen</source>
        <translation>&amp;Real size on screen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>%1 cm from the left, %2 cm from the top</source>
        <translation>%1 cm from the left, %2 cm from the top</translation>
    </message>
    <message>
        <source>; no shadow falls here</source>
        <translation>; no shadow falls here</translation>
    </message>
    <message>
        <source>; %1 solar time, beyond the solstices</source>
        <translation>; %1 solar time, beyond the solstices</translation>
    </message>
    <message>
        <source>; %1 solar time on %2</source>
        <translation>; %1 solar time on %2</translation>
    </message>
    <message>
        <source> or </source>
        <translation> or </translation>
    </message>
    <message>
        <source>C&amp;hecked against the sky</source>
        <translation>C&amp;hecked against the sky</translation>
    </message>
    <message>
        <source>Transfer &amp;grid of 10 cm squares</source>
        <translation>Transfer &amp;grid of 10 cm squares</translation>
    </message>
    <message>
        <source>The printed legend carries the line &quot;Checked: ...&quot; of the check against the sky</source>
        <translation>The printed legend carries the line &quot;Checked: ...&quot; of the check against the sky</translation>
    </message>
    <message>
        <source>Squares of 10 cm of the real dial, labelled like a map, on the printed page and on the full-size SVG and DXF</source>
        <translation>Squares of 10 cm of the real dial, labelled like a map, on the printed page and on the full-size SVG and DXF</translation>
    </message>
    <message>
        <source>Pr&amp;int and export options</source>
        <translation>Pr&amp;int and export options</translation>
    </message>
    <message>
        <source>Printed without the &quot;Checked&quot; line, as the dial cannot be checked against the sky: %1.</source>
        <translation>Printed without the &quot;Checked&quot; line, as the dial cannot be checked against the sky: %1.</translation>
    </message>
    <message>
        <source>Printed without the transfer grid, as the dial has no real size.</source>
        <translation>Printed without the transfer grid, as the dial has no real size.</translation>
    </message>
</context>
<context>
    <name>meridia::TShadowPreview</name>
    <message>
        <source>Shadow preview</source>
        <translation>Shadow preview</translation>
    </message>
    <message>
        <source>&amp;Now</source>
        <translation>&amp;Now</translation>
    </message>
    <message>
        <source>Through the day</source>
        <translation>Through the day</translation>
    </message>
    <message>
        <source>Through the year</source>
        <translation>Through the year</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Play</translation>
    </message>
    <message>
        <source>Date and clock time in the design&apos;s time zone (summer time included). Arrows: minutes; Up/Down: hours; Page Up/Down: days</source>
        <translation>Date and clock time in the design&apos;s time zone (summer time included). Arrows: minutes; Up/Down: hours; Page Up/Down: days</translation>
    </message>
    <message>
        <source>Draw the dial first.</source>
        <translation>Draw the dial first.</translation>
    </message>
</context>
<context>
    <name>meridia::TVerifyDial</name>
    <message>
        <source>Check and read a dial</source>
        <translation>Check and read a dial</translation>
    </message>
    <message>
        <source>Check the dial</source>
        <translation>Check the dial</translation>
    </message>
    <message>
        <source>Read a dial</source>
        <translation>Read a dial</translation>
    </message>
    <message>
        <source>Rod marks</source>
        <translation>Rod marks</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Check</translation>
    </message>
    <message>
        <source>Error of</source>
        <translation>Error of</translation>
    </message>
    <message>
        <source>Minutes of time</source>
        <translation>Minutes of time</translation>
    </message>
    <message>
        <source>1 degree of wall declination</source>
        <translation>1 degree of wall declination</translation>
    </message>
    <message>
        <source>1 degree of gnomon angle</source>
        <translation>1 degree of gnomon angle</translation>
    </message>
    <message>
        <source>1 mm of nodus height</source>
        <translation>1 mm of nodus height</translation>
    </message>
    <message>
        <source>Solar hour</source>
        <translation>Solar hour</translation>
    </message>
    <message>
        <source>Angle (degrees)</source>
        <translation>Angle (degrees)</translation>
    </message>
    <message>
        <source>&amp;Read</source>
        <translation>&amp;Read</translation>
    </message>
    <message>
        <source>There is no dial to check: %1</source>
        <translation>There is no dial to check: %1</translation>
    </message>
    <message>
        <source>Row %1: give the solar hour and the angle as numbers.</source>
        <translation>Row %1: give the solar hour and the angle as numbers.</translation>
    </message>
    <message>
        <source>east</source>
        <translation>east</translation>
    </message>
    <message>
        <source>west</source>
        <translation>west</translation>
    </message>
    <message>
        <source>%1 h: %2°</source>
        <translation>%1 h: %2°</translation>
    </message>
    <message>
        <source>Residuals: %1</source>
        <translation>Residuals: %1</translation>
    </message>
    <message>
        <source>These angles cannot come from a vertical dial.</source>
        <translation>These angles cannot come from a vertical dial.</translation>
    </message>
    <message>
        <source>Cannot read the dial: %1</source>
        <translation>Cannot read the dial: %1</translation>
    </message>
    <message>
        <source>Angles at the dial centre from the noon line running down from it, positive for lines left of it as one faces the dial; a line that leaves the centre upwards, as on a wall facing the pole, measures more than 90 degrees.</source>
        <translation>Angles at the dial centre from the noon line running down from it, positive for lines left of it as one faces the dial; a line that leaves the centre upwards, as on a wall facing the pole, measures more than 90 degrees.</translation>
    </message>
    <message>
        <source>&amp;Hemisphere of the dial:</source>
        <translation>&amp;Hemisphere of the dial:</translation>
    </message>
    <message>
        <source>North</source>
        <translation>North</translation>
    </message>
    <message>
        <source>South</source>
        <translation>South</translation>
    </message>
    <message>
        <source>Latitude %1° %2, declination %3° %4</source>
        <translation>Latitude %1° %2, declination %3° %4</translation>
    </message>
    <message>
        <source>S</source>
        <comment>south latitude</comment>
        <translation>S</translation>
    </message>
    <message>
        <source>N</source>
        <comment>north latitude</comment>
        <translation>N</translation>
    </message>
    <message>
        <source>They fit one if measured from the vertical running up from the centre, as on a wall facing the pole: give 180 minus each angle.</source>
        <translation>They fit one if measured from the vertical running up from the centre, as on a wall facing the pole: give 180 minus each angle.</translation>
    </message>
    <message>
        <source>These lines fit many walls alike: the latitude and declination given are but one of them. Measure a line of another hour too.</source>
        <translation>These lines fit many walls alike: the latitude and declination given are but one of them. Measure a line of another hour too.</translation>
    </message>
</context>
<context>
    <name>meridia::Tcarga</name>
    <message>
        <source>Meridia: loading</source>
        <translation>Meridia: loading</translation>
    </message>
    <message>
        <source>File to Open:</source>
        <translation>File to open:</translation>
    </message>
    <message>
        <source>Declining vertical sundials for the northern hemisphere</source>
        <translation>Declining vertical sundials for the northern hemisphere</translation>
    </message>
</context>
<context>
    <name>meridia::Tfrm_Tiempo</name>
    <message>
        <source>Time Equation</source>
        <translation>Equation of Time</translation>
    </message>
    <message>
        <source>&amp;EXIT</source>
        <translation>&amp;Exit</translation>
    </message>
    <message>
        <source>E</source>
        <translation>J</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>O</source>
        <translation>O</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>%1: %2 min</source>
        <translation>%1: %2 min</translation>
    </message>
</context>
<context>
    <name>meridia::Tfrm_pared</name>
    <message>
        <source>Note: Signal minus (-) means opposite to the figure</source>
        <translation>Note: a minus sign (-) means the direction opposite to the figure&apos;s</translation>
    </message>
    <message>
        <source>Nota: El signo menos (-) indica sentido opuesto al de la figura</source>
        <translation>Note: a minus sign (-) means the direction opposite to the figure&apos;s</translation>
    </message>
    <message>
        <source>Calculate the wall&apos;s declination</source>
        <translation>Calculate the wall&apos;s declination</translation>
    </message>
    <message>
        <source>Datas of the shadow</source>
        <translation>Shadow data</translation>
    </message>
    <message>
        <source>Hour (24H)</source>
        <translation>Hour (24 h)</translation>
    </message>
    <message>
        <source>h :</source>
        <translation>h :</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>Day of year :</source>
        <translation>Day of the year:</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendar</translation>
    </message>
    <message>
        <source>It&apos;s the time that says your clock!</source>
        <translation>The time your clock shows!</translation>
    </message>
    <message>
        <source>Morning</source>
        <translation>Morning</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>Afternoon</translation>
    </message>
    <message>
        <source>Calcula Declina.</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Note: All angles in degrees</source>
        <translation>Note: all angles in degrees</translation>
    </message>
    <message>
        <source>January</source>
        <translation>January</translation>
    </message>
    <message>
        <source>February</source>
        <translation>February</translation>
    </message>
    <message>
        <source>March</source>
        <translation>March</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>May</translation>
    </message>
    <message>
        <source>June</source>
        <translation>June</translation>
    </message>
    <message>
        <source>July</source>
        <translation>July</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>October</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>December</translation>
    </message>
    <message>
        <source>&amp;OK!</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Debe calcular antes el reloj</source>
        <translation>Compute the dial first</translation>
    </message>
    <message>
        <source>NOTA: Bienvenido a la 
aplicación de cálculo de la
declinación de la pared
cuando se mide la sombra
de la plomada NO al 
mediodía.

Versión Beta.</source>
        <translation>NOTE: Welcome to the
calculation of the
wall&apos;s declination
when the plumb line&apos;s shadow
is measured NOT at
noon.

Beta version.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid number.
Type the angle υ between the wall and the shadow in degrees, for example %2.</source>
        <translation>&quot;%1&quot; is not a valid number.
Type the angle υ between the wall and the shadow in degrees, for example %2.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Warning: at %1 the sun is still in the east (its noon is at %2): the Morning page is for this shadow.</source>
        <translation>Warning: at %1 the sun is still in the east (its noon is at %2): the Morning page is for this shadow.</translation>
    </message>
    <message>
        <source>Warning: at %1 the sun is already in the west (its noon was at %2): the Afternoon page is for this shadow.</source>
        <translation>Warning: at %1 the sun is already in the west (its noon was at %2): the Afternoon page is for this shadow.</translation>
    </message>
    <message>
        <source>Two rod marks</source>
        <translation>Two rod marks</translation>
    </message>
</context>
<context>
    <name>meridia::Tmap</name>
    <message>
        <source>Where are the sun-dial?</source>
        <translation>Where is the sundial?</translation>
    </message>
    <message>
        <source>&lt;Select a city&gt;</source>
        <translation>&lt;Choose a city&gt;</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Latitude:</source>
        <translation>Latitude:</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Longitude:</source>
        <translation>Longitude:</translation>
    </message>
    <message>
        <source>O</source>
        <translation>W</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
</context>
<context>
    <name>meridia::VerifyMenu</name>
    <message>
        <source>&amp;Shadow preview...</source>
        <translation>&amp;Shadow preview...</translation>
    </message>
    <message>
        <source>&amp;Check and read a dial...</source>
        <translation>&amp;Check and read a dial...</translation>
    </message>
</context>
<context>
    <name>meridia::WallDeclinationFigure</name>
    <message>
        <source>Wall</source>
        <translation>Wall</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Meridian</source>
        <translation>Meridian</translation>
    </message>
    <message>
        <source>Normal to the wall</source>
        <translation>Normal to the wall</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Shadow</translation>
    </message>
    <message>
        <source>Plumb line&apos;s foot</source>
        <translation>Plumb line&apos;s foot</translation>
    </message>
</context>
</TS>
