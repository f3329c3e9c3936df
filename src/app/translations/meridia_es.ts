<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Check</name>
    <message>
        <source>Checked: hour lines %1°, date curves %2°, clock-hour curves %3 min, worst %4 mm</source>
        <translation>Comprobado: líneas horarias %1°, curvas de fecha %2°, curvas de hora oficial %3 min, peor %4 mm</translation>
    </message>
    <message>
        <source>How carefully to measure: the dial reads up to %1 min wrong per degree of error in the wall&apos;s declination, %2 min per degree in the gnomon&apos;s angle and %3 min per mm in the nodus&apos;s height.</source>
        <translation>Con qué cuidado medir: el reloj marca hasta %1 min de error por grado de error en la declinación de la pared, %2 min por grado en el ángulo del gnomon y %3 min por mm en la altura del nodo.</translation>
    </message>
    <message>
        <source>hour line</source>
        <translation>línea horaria</translation>
    </message>
    <message>
        <source>hour number</source>
        <translation>número de hora</translation>
    </message>
    <message>
        <source>date curve</source>
        <translation>curva de fecha</translation>
    </message>
    <message>
        <source>clock-hour curve</source>
        <translation>curva de hora oficial</translation>
    </message>
    <message>
        <source>at month position %1</source>
        <translation>en la posición de mes %1</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>month position %1 at (%2, %3) mm</source>
        <translation>posición de mes %1 en (%2, %3) mm</translation>
    </message>
    <message>
        <source>%1 h at (%2, %3) mm</source>
        <translation>%1 h en (%2, %3) mm</translation>
    </message>
    <message>
        <source>Tolerances: hour lines and hour numbers %1 degrees of hour angle, date curves %2 degrees of
declination, clock-hour curves %3 minutes of time, and %4 mm on the dial at 1:1 for any point.</source>
        <translation>Tolerancias: líneas horarias y números de hora %1 grados de ángulo horario, curvas de fecha %2
grados de declinación, curvas de hora oficial %3 minutos de tiempo, y %4 mm en el reloj a 1:1
para cualquier punto.</translation>
    </message>
    <message>
        <source>hour lines:</source>
        <translation>líneas horarias:</translation>
    </message>
    <message>
        <source>hour numbers:</source>
        <translation>números de hora:</translation>
    </message>
    <message>
        <source>date curves:</source>
        <translation>curvas de fecha:</translation>
    </message>
    <message>
        <source>clock-hour curves:</source>
        <translation>curvas de hora oficial:</translation>
    </message>
    <message>
        <source>worst on the dial:</source>
        <translation>peor en el reloj:</translation>
    </message>
    <message>
        <source>%1 checked</source>
        <translation>%1 comprobados</translation>
    </message>
    <message>
        <source>%1 strokes</source>
        <translation>%1 trazos</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 mm (%2 at (%3, %4) mm)</source>
        <translation>%1 mm (%2 en (%3, %4) mm)</translation>
    </message>
    <message>
        <source>Drawn where the sun never shines:</source>
        <translation>Dibujado donde el sol nunca da:</translation>
    </message>
    <message>
        <source>Error budget (worst over the day and the year):</source>
        <translation>Presupuesto de error (lo peor del día y del año):</translation>
    </message>
    <message>
        <source>%1 min per degree of wall declination</source>
        <translation>%1 min por grado de declinación de la pared</translation>
    </message>
    <message>
        <source>%1 min per degree of gnomon angle</source>
        <translation>%1 min por grado de ángulo del gnomon</translation>
    </message>
    <message>
        <source>%1 min per mm of nodus height</source>
        <translation>%1 min por mm de altura del nodo</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>FAIL: past the tolerances</source>
        <translation>FALLA: fuera de las tolerancias</translation>
    </message>
</context>
<context>
    <name>DateLines</name>
    <message>
        <source>the motto is not UTF-8 text</source>
        <translation>el lema no es texto UTF-8</translation>
    </message>
    <message>
        <source>the motto is longer than %1 bytes</source>
        <translation>el lema tiene más de %1 bytes</translation>
    </message>
    <message>
        <source>the motto holds a control character (a line break?)</source>
        <translation>el lema contiene un carácter de control (¿un salto de línea?)</translation>
    </message>
    <message>
        <source>March equinox</source>
        <translation>Equinoccio de marzo</translation>
    </message>
    <message>
        <source>June solstice</source>
        <translation>Solsticio de junio</translation>
    </message>
    <message>
        <source>September equinox</source>
        <translation>Equinoccio de septiembre</translation>
    </message>
    <message>
        <source>December solstice</source>
        <translation>Solsticio de diciembre</translation>
    </message>
    <message>
        <source>there is no month %1 (1 to 12)</source>
        <translation>no hay mes %1 (de 1 a 12)</translation>
    </message>
    <message>
        <source>there is no day %1 in month %2</source>
        <translation>no hay día %1 en el mes %2</translation>
    </message>
    <message>
        <source>the label is not UTF-8 text</source>
        <translation>la etiqueta no es texto UTF-8</translation>
    </message>
    <message>
        <source>the label is longer than %1 bytes</source>
        <translation>la etiqueta tiene más de %1 bytes</translation>
    </message>
    <message>
        <source>the colour is not a colour of red, green and blue</source>
        <translation>el color no es un color de rojo, verde y azul</translation>
    </message>
    <message>
        <source>%1 are texts and take no line width</source>
        <translation>%1 son textos y no llevan grosor de línea</translation>
    </message>
    <message>
        <source>a line width must be from 0.13 to 5 mm</source>
        <translation>el grosor de una línea debe ir de 0,13 a 5 mm</translation>
    </message>
    <message>
        <source>the font&apos;s name is not UTF-8 text</source>
        <translation>el nombre de la fuente no es texto UTF-8</translation>
    </message>
    <message>
        <source>the font&apos;s name is longer than %1 bytes</source>
        <translation>el nombre de la fuente tiene más de %1 bytes</translation>
    </message>
    <message>
        <source>the font&apos;s name holds a control character</source>
        <translation>el nombre de la fuente lleva un carácter de control</translation>
    </message>
    <message>
        <source>the font&apos;s name begins or ends with a blank</source>
        <translation>el nombre de la fuente empieza o acaba en blanco</translation>
    </message>
</context>
<context>
    <name>DefaultTexts</name>
    <message>
        <source> In any place of the Atlantic Ocean </source>
        <translation> En cualquier lugar del Atlántico </translation>
    </message>
    <message>
        <source>28 of June of 1998</source>
        <translation>28 de junio de 1998</translation>
    </message>
    <message>
        <source>Meridia user</source>
        <translation>Usuario de Meridia</translation>
    </message>
    <message>
        <source>Thank&apos;s for try</source>
        <translation>Gracias por probar</translation>
    </message>
</context>
<context>
    <name>DialValidation</name>
    <message>
        <source>LATITUD no valida. (Latitud debe ser menor que 80º)</source>
        <translation>LATITUD no válida. (La latitud debe ser menor que 80º)</translation>
    </message>
    <message>
        <source>LONGITUD no valida.</source>
        <translation>LONGITUD no válida.</translation>
    </message>
    <message>
        <source>DECLINACION no valida. (Debe estar entre 0º y 88º)</source>
        <translation>DECLINACIÓN no válida. (Debe estar entre 0º y 88º)</translation>
    </message>
    <message>
        <source>ALTURA no valida. (Debe ser un número entero)</source>
        <translation>ALTURA no válida. (Debe ser un número entero)</translation>
    </message>
    <message>
        <source>ANCHURA no valida. (Debe ser un número entero)</source>
        <translation>ANCHURA no válida. (Debe ser un número entero)</translation>
    </message>
    <message>
        <source>ALTURA/ANCHURA debe ser menor de 10 (también ANCH/ALT&lt;10)</source>
        <translation>ALTURA/ANCHURA debe ser menor que 10 (y también ANCHURA/ALTURA menor que 10)</translation>
    </message>
    <message>
        <source>Debe introducir un valor válido de la Anchura</source>
        <translation>Debe introducir un valor válido para la anchura</translation>
    </message>
    <message>
        <source>LONGITUD no valida. (Debe estar a menos de 45º del meridiano del huso horario y no pasar de 180º)</source>
        <translation>LONGITUD no válida. (Debe estar a menos de 45º del meridiano del huso horario y no pasar de 180º)</translation>
    </message>
    <message>
        <source>HUSO HORARIO no valido. (Escriba +HH:MM o -HH:MM, entre -12:00 y +14:00)</source>
        <translation>HUSO HORARIO no válido. (Escriba +HH:MM o -HH:MM, entre -12:00 y +14:00)</translation>
    </message>
    <message>
        <source>AÑO del sol no valido. (Debe estar entre 1900 y 2200)</source>
        <translation>AÑO del sol no válido. (Debe estar entre 1900 y 2200)</translation>
    </message>
    <message>
        <source>LATITUD no valida. (Entre 0º y 80º, sin signo: elija Norte o Sur)</source>
        <translation>LATITUD no válida. (Entre 0º y 80º, sin signo: elija Norte o Sur)</translation>
    </message>
    <message>
        <source>DECLINACION no valida. (Entre 0º y 180º, sin signo: elija Este u Oeste)</source>
        <translation>DECLINACIÓN no válida. (Entre 0º y 180º, sin signo: elija Este u Oeste)</translation>
    </message>
    <message>
        <source>RECLINACION no valida. (Debe estar entre -90º y 90º)</source>
        <translation>RECLINACIÓN no válida. (Debe estar entre -90º y 90º)</translation>
    </message>
    <message>
        <source>ALTURA DEL NODO no valida. (En mm, mayor que 0 y hasta 100000; vacía: la que encaja el dibujo)</source>
        <translation>ALTURA DEL NODO no válida. (En mm, mayor que 0 y hasta 100000; vacía: la que encaja el dibujo)</translation>
    </message>
    <message>
        <source>El sol nunca ilumina esta cara: no hay nada que dibujar. (Cambie la declinación, la reclinación o el hemisferio)</source>
        <translation>El sol nunca ilumina esta cara: no hay nada que dibujar. (Cambie la declinación, la reclinación o el hemisferio)</translation>
    </message>
    <message>
        <source>LATITUD no valida. (Sin signo: para el sur, marque Cualquier plano y elija Sur)</source>
        <translation>LATITUD no válida. (Sin signo: para el sur, marque Cualquier plano y elija Sur)</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>a dial document</source>
        <translation>un documento de reloj</translation>
    </message>
    <message>
        <source>Cannot read</source>
        <translation>No se puede leer</translation>
    </message>
    <message>
        <source>the file holds %1 bytes, a dial document holds %2</source>
        <translation>el fichero tiene %1 bytes y un documento de reloj tiene %2</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>un dispositivo de caracteres</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>un dispositivo de bloques</translation>
    </message>
    <message>
        <source>a FIFO (named pipe)</source>
        <translation>una FIFO (tubería con nombre)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a special file</source>
        <translation>un fichero especial</translation>
    </message>
    <message>
        <source>it is %1, not %2</source>
        <translation>es %1, no %2</translation>
    </message>
    <message>
        <source>Cannot open</source>
        <translation>No se puede abrir</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 es de solo lectura</translation>
    </message>
    <message>
        <source>no file name was given</source>
        <translation>no se ha dado ningún nombre de fichero</translation>
    </message>
    <message>
        <source>a regular file</source>
        <translation>un fichero normal</translation>
    </message>
    <message>
        <source>the file</source>
        <translation>el fichero</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot;</source>
        <translation>la carpeta &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the file is no longer open for writing</source>
        <translation>el fichero ya no está abierto para escribir</translation>
    </message>
    <message>
        <source>Cannot write</source>
        <translation>No se puede escribir</translation>
    </message>
</context>
<context>
    <name>FullSizeTemplate</name>
    <message>
        <source>%1: %2 from the left edge, %3 from the top edge</source>
        <translation>%1: %2 desde el borde izquierdo, %3 desde el borde superior</translation>
    </message>
    <message>
        <source>gnomon foot</source>
        <translation>pie del gnomon</translation>
    </message>
    <message>
        <source>rod foot</source>
        <translation>pie de la varilla</translation>
    </message>
    <message>
        <source>straight down (the vertical)</source>
        <translation>hacia abajo (la vertical)</translation>
    </message>
    <message>
        <source>to the left of the vertical</source>
        <translation>a la izquierda de la vertical</translation>
    </message>
    <message>
        <source>to the right of the vertical</source>
        <translation>a la derecha de la vertical</translation>
    </message>
    <message>
        <source>foot</source>
        <translation>pie</translation>
    </message>
    <message>
        <source>tip</source>
        <translation>punta</translation>
    </message>
    <message>
        <source>style (hypotenuse), from the foot to the tip: %1</source>
        <translation>estilo (hipotenusa), del pie a la punta: %1</translation>
    </message>
    <message>
        <source>wall leg, on the substyle line: %1</source>
        <translation>cateto de la pared, sobre la subestilar: %1</translation>
    </message>
    <message>
        <source>leg square to the wall, at the tip: %1</source>
        <translation>cateto perpendicular a la pared, en la punta: %1</translation>
    </message>
    <message>
        <source>style angle, at the foot: %1</source>
        <translation>ángulo estilar, en el pie: %1</translation>
    </message>
    <message>
        <source>tab: fold on the dash-dot line, fix it to the wall</source>
        <translation>pestaña: dóblela por la línea de trazo y punto y fíjela a la pared</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>W</source>
        <translation>O</translation>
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
        <translation>imprima al 100 % (sin ajustar a la página)</translation>
    </message>
    <message>
        <source>this bar must measure 100 mm</source>
        <translation>esta barra debe medir 100 mm</translation>
    </message>
    <message>
        <source> — row %1, column %2 of %3 × %4 — 1:1, %5</source>
        <translation> — fila %1, columna %2 de %3 × %4 — 1:1, %5</translation>
    </message>
    <message>
        <source>Meridia — full-size template</source>
        <translation>Meridia — plantilla a tamaño real</translation>
    </message>
    <message>
        <source>1 sheet of %1 × %2 mm</source>
        <translation>1 hoja de %1 × %2 mm</translation>
    </message>
    <message>
        <source>%1 sheets of %2 × %3 mm, in %4 × %5 (rows × columns), overlap %6 mm</source>
        <translation>%1 hojas de %2 × %3 mm, en %4 × %5 (filas × columnas), solape %6 mm</translation>
    </message>
    <message>
        <source>Check the 100 mm bars of every sheet. Cut each sheet along its dashed lines on the left and top,</source>
        <translation>Compruebe las barras de 100 mm de cada hoja. Corte cada hoja por sus líneas de trazos a la izquierda y arriba,</translation>
    </message>
    <message>
        <source>lay it over its neighbours so that the half crosses at the cut meet those beneath, and tape it.</source>
        <translation>póngala sobre sus vecinas de modo que las medias cruces del corte coincidan con las de debajo, y péguela con cinta.</translation>
    </message>
    <message>
        <source>Mounting the gnomon</source>
        <translation>Montaje del gnomon</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Hoja</translation>
    </message>
    <message>
        <source>Gnomon rod</source>
        <translation>Varilla del gnomon</translation>
    </message>
    <message>
        <source>Gnomon plate</source>
        <translation>Placa del gnomon</translation>
    </message>
    <message>
        <source>Gnomon foot: %1 from the dial&apos;s left edge, %2 from its top edge (the middle of the top edge).</source>
        <translation>Pie del gnomon: a %1 del borde izquierdo del reloj y a %2 de su borde superior (el centro del borde superior).</translation>
    </message>
    <message>
        <source>Substyle line: from the foot downwards at %1 %2 (as drawn on the template).</source>
        <translation>Línea subestilar: desde el pie hacia abajo a %1 %2 (como está dibujada en la plantilla).</translation>
    </message>
    <message>
        <source>Style angle (between the gnomon&apos;s edge and the wall): %1.</source>
        <translation>Ángulo estilar (entre el borde del gnomon y la pared): %1.</translation>
    </message>
    <message>
        <source>Gnomon length for this drawing, from the foot to the tip: %1.</source>
        <translation>Longitud del gnomon para este dibujo, del pie a la punta: %1.</translation>
    </message>
    <message>
        <source>Plate: set its wall leg (%1) on the substyle line with its sharp corner on the foot, and stand it square to the wall.</source>
        <translation>Placa: ponga su cateto de la pared (%1) sobre la línea subestilar con la esquina aguda en el pie, perpendicular a la pared.</translation>
    </message>
    <message>
        <source>Rod instead of a plate: at the perpendicular foot, %1 from the left edge and %2 from the top edge, a rod square to the wall with its tip %3 from the wall.</source>
        <translation>Varilla en lugar de placa: en el pie de la perpendicular, a %1 del borde izquierdo y a %2 del borde superior, una varilla perpendicular a la pared con la punta a %3 de la pared.</translation>
    </message>
    <message>
        <source>Before fixing: check the wall&apos;s declination with Utilities Extra! &gt; Declination NOT at mid-day (the shadow of a plumb line at a known clock time) and compare it with the design.</source>
        <translation>Antes de fijarlo: compruebe la declinación de la pared con Utilidades &gt; Declinación de la pared (fuera del mediodía) (la sombra de una plomada a una hora conocida) y compárela con el diseño.</translation>
    </message>
    <message>
        <source>Place: %1</source>
        <translation>Lugar: %1</translation>
    </message>
    <message>
        <source>Latitude %1, longitude %2</source>
        <translation>Latitud %1, longitud %2</translation>
    </message>
    <message>
        <source>Wall declination %1</source>
        <translation>Declinación de la pared %1</translation>
    </message>
    <message>
        <source>Dial %1 cm wide, %2 cm high</source>
        <translation>Reloj de %1 cm de ancho y %2 cm de alto</translation>
    </message>
    <message>
        <source>up</source>
        <translation>arriba</translation>
    </message>
    <message>
        <source>level</source>
        <translation>nivel</translation>
    </message>
    <message>
        <source>Every sheet keeps a margin of %1 on each side; the drawing is printed inside it.</source>
        <translation>Cada hoja deja un margen de %1 por cada lado; el dibujo se imprime dentro de él.</translation>
    </message>
    <message>
        <source>The dial&apos;s top edge lies %1 below the paper&apos;s top edge on the sheets of row A.</source>
        <translation>El borde superior del reloj queda %1 por debajo del borde superior del papel en las hojas de la fila A.</translation>
    </message>
    <message>
        <source>Style angle %1 (square to the face, no substyle), gnomon length for this drawing %2</source>
        <translation>Ángulo estilar %1 (perpendicular a la cara, sin subestilar), longitud del gnomon para este dibujo %2</translation>
    </message>
    <message>
        <source>Style angle %1, substyle angle %2 %3, gnomon length for this drawing %4</source>
        <translation>Ángulo estilar %1, ángulo subestilar %2 %3, longitud del gnomon para este dibujo %4</translation>
    </message>
    <message>
        <source>Nodus (the style&apos;s tip): %1 above the face, over the point %2 from the dial&apos;s left edge and %3 from its top edge.</source>
        <translation>Nodo (la punta del estilo): a %1 de la cara, sobre el punto a %2 del borde izquierdo del reloj y a %3 de su borde superior.</translation>
    </message>
    <message>
        <source>Equatorial face: the style stands square to the face. Set a rod square to the face at that point, its tip %1 from the face.</source>
        <translation>Cara ecuatorial: el estilo es perpendicular a la cara. Coloque una varilla perpendicular a la cara en ese punto, con la punta a %1 de la cara.</translation>
    </message>
    <message>
        <source>Polar face: the style is parallel to the face, along the substyle line (%1 from the face&apos;s vertical). Set a plate or rod parallel to the face over that line, its edge %2 from the face.</source>
        <translation>Cara polar: el estilo es paralelo a la cara, sobre la línea subestilar (a %1 de la vertical de la cara). Coloque una placa o varilla paralela a la cara sobre esa línea, con el borde a %2 de la cara.</translation>
    </message>
    <message>
        <source>Style foot: %1 from the dial&apos;s left edge, %2 from its top edge%3; the substyle line runs from it through the nodus&apos;s foot, %4 from the face&apos;s vertical.</source>
        <translation>Pie del estilo: a %1 del borde izquierdo del reloj y a %2 de su borde superior%3; la línea subestilar va de él al pie del nodo, a %4 de la vertical de la cara.</translation>
    </message>
    <message>
        <source> (beyond the dial&apos;s edge)</source>
        <translation> (fuera del borde del reloj)</translation>
    </message>
    <message>
        <source>Style angle (between the style and the face): %1; style length from the foot to the nodus: %2.</source>
        <translation>Ángulo del estilo (entre el estilo y la cara): %1; longitud del estilo del pie al nodo: %2.</translation>
    </message>
    <message>
        <source>Or a rod square to the face at the nodus&apos;s foot, its tip %1 from the face.</source>
        <translation>O una varilla perpendicular a la cara en el pie del nodo, con la punta a %1 de la cara.</translation>
    </message>
    <message>
        <source>nodus</source>
        <translation>nodo</translation>
    </message>
    <message>
        <source>rod square to the face, its tip the nodus: %1</source>
        <translation>varilla perpendicular a la cara, su punta es el nodo: %1</translation>
    </message>
    <message>
        <source>height of the style above the face: %1</source>
        <translation>altura del estilo sobre la cara: %1</translation>
    </message>
    <message>
        <source>stand it on the substyle line, the mark over the nodus&apos;s foot</source>
        <translation>colóquela sobre la línea subestilar, con la marca sobre el pie del nodo</translation>
    </message>
    <message>
        <source>Reclination %1</source>
        <translation>Reclinación %1</translation>
    </message>
    <message>
        <source>Plate %1 thick: stand it centred on the substyle line, its faces on the two dash-dot lines beside it. Seen facing the wall, the edge of its left face casts the shadow that reads the left half of the dial (the morning on a wall facing south), the edge of its right face the right half; the two lines along the substyle stand %1 apart.</source>
        <translation>Placa de %1 de grueso: póngala centrada en la línea subestilar, con sus caras sobre las dos líneas de trazo y punto que la acompañan. Mirando a la pared, el borde de su cara izquierda proyecta la sombra que se lee en la mitad izquierda del reloj (la mañana en una pared orientada al sur) y el borde de su cara derecha, la de la mitad derecha; las dos líneas junto a la subestilar quedan a %1 una de otra.</translation>
    </message>
    <message>
        <source>thickness %1: the edge of each face is a style, the left face&apos;s for the left half of the dial, the right face&apos;s for the right half</source>
        <translation>grueso %1: el borde de cada cara es un estilo, el de la cara izquierda para la mitad izquierda del reloj y el de la derecha para la mitad derecha</translation>
    </message>
    <message>
        <source>straight up (the vertical)</source>
        <translation>hacia arriba (la vertical)</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>el nombre tiene bytes que no son texto UTF-8 y podría designar otro fichero; cámbielo de nombre</source>
        <translation>el nombre tiene bytes que no son texto UTF-8 y podría designar otro fichero; cámbielo de nombre</translation>
    </message>
</context>
<context>
    <name>PrinterLegend</name>
    <message>
        <source>Verano - Otoño</source>
        <translation>Verano - Otoño</translation>
    </message>
    <message>
        <source>Invierno - Primavera</source>
        <translation>Invierno - Primavera</translation>
    </message>
    <message>
        <source>Designed with Meridia, declining vertical sundials for the northern hemisphere</source>
        <translation>Diseñado con Meridia, relojes de sol verticales declinantes para el hemisferio norte</translation>
    </message>
    <message>
        <source>Long. Gnomon: %1 cm.</source>
        <translation>Longitud del gnomon: %1 cm</translation>
    </message>
    <message>
        <source>Ang. Subestilar: %1 º</source>
        <translation>Ángulo subestilar: %1º</translation>
    </message>
    <message>
        <source>a la izquierda</source>
        <translation>a la izquierda</translation>
    </message>
    <message>
        <source>a la derecha</source>
        <translation>a la derecha</translation>
    </message>
    <message>
        <source>Ang. Estilar: %1 º</source>
        <translation>Ángulo estilar: %1º</translation>
    </message>
    <message>
        <source>Plano: %1º %2, declinación %3º %4, reclinación %5º</source>
        <translation>Plano: %1º %2, declinación %3º %4, reclinación %5º</translation>
    </message>
    <message>
        <source>; solo donde da el sol</source>
        <translation>; solo donde da el sol</translation>
    </message>
    <message>
        <source>Designed with Meridia, sundials on any plane, anywhere</source>
        <translation>Diseñado con Meridia, relojes de sol en cualquier plano, en cualquier lugar</translation>
    </message>
</context>
<context>
    <name>ProgressPanel</name>
    <message>
        <source>Drawing hour %1</source>
        <translation>Dibujando la hora %1</translation>
    </message>
</context>
<context>
    <name>PropertiesTexts</name>
    <message>
        <source>place</source>
        <translation>lugar</translation>
    </message>
    <message>
        <source>date of design</source>
        <translation>fecha del diseño</translation>
    </message>
    <message>
        <source>author</source>
        <translation>autor</translation>
    </message>
    <message>
        <source>comment</source>
        <translation>comentario</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Shadow</name>
    <message>
        <source>Sun %1° high, azimuth %2°</source>
        <translation>Sol a %1° de altura, acimut %2°</translation>
    </message>
    <message>
        <source>the sun is below the horizon</source>
        <translation>el sol está bajo el horizonte</translation>
    </message>
    <message>
        <source>the sun is behind the face</source>
        <translation>el sol está detrás de la cara</translation>
    </message>
    <message>
        <source>the dial reads %1 solar, %2 on the clock</source>
        <translation>el reloj de sol marca %1 solar, %2 de reloj</translation>
    </message>
</context>
<context>
    <name>SolFile</name>
    <message>
        <source>The line families stored after the dial record are damaged (%1); the dial is drawn without them.</source>
        <translation>Las familias de líneas guardadas tras el registro del reloj están dañadas (%1); el reloj se dibuja sin ellas.</translation>
    </message>
    <message>
        <source>The %1 bytes after the dial record are not Meridia&apos;s line families; they are ignored.</source>
        <translation>Los %1 bytes tras el registro del reloj no son familias de líneas de Meridia; se ignoran.</translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation>está cortado</translation>
    </message>
    <message>
        <source>The line families after the dial record are of version %1, which this program does not know; the dial is drawn without them.</source>
        <translation>Las familias de líneas tras el registro del reloj son de la versión %1, que este programa no conoce; el reloj se dibuja sin ellas.</translation>
    </message>
    <message>
        <source>its length is wrong</source>
        <translation>su longitud es errónea</translation>
    </message>
    <message>
        <source>its check value is wrong</source>
        <translation>su valor de control es erróneo</translation>
    </message>
    <message>
        <source>a field is cut short</source>
        <translation>un campo está cortado</translation>
    </message>
    <message>
        <source>a value is out of its range</source>
        <translation>un valor está fuera de su rango</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>Lat: %1º</source>
        <translation>Lat: %1º</translation>
    </message>
    <message>
        <source>Lon: %1º</source>
        <translation>Lon: %1º</translation>
    </message>
    <message>
        <source>Dec: %1º</source>
        <translation>Dec: %1º</translation>
    </message>
    <message>
        <source>, verano +1 h</source>
        <translation>, verano +1 h</translation>
    </message>
    <message>
        <source>sol preciso %1-%2</source>
        <translation>sol preciso %1-%2</translation>
    </message>
</context>
<context>
    <name>meridia::HelpWindow</name>
    <message>
        <source>Meridia Help</source>
        <translation>Ayuda de Meridia</translation>
    </message>
</context>
<context>
    <name>meridia::LineFamiliesPage</name>
    <message>
        <source>Italian hours (since sunset, 13 to 23)</source>
        <translation>Horas itálicas (desde la puesta, de 13 a 23)</translation>
    </message>
    <message>
        <source>Babylonian hours (since sunrise, 1 to 11)</source>
        <translation>Horas babilónicas (desde la salida, de 1 a 11)</translation>
    </message>
    <message>
        <source>Signs of the zodiac at the month curves</source>
        <translation>Signos del zodiaco en las curvas de los meses</translation>
    </message>
    <message>
        <source>Date lines of your own:</source>
        <translation>Líneas de fechas propias:</translation>
    </message>
    <message>
        <source>Date (MM-DD)</source>
        <translation>Fecha (MM-DD)</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Solstices and equinoxes</source>
        <translation>Solsticios y equinoccios</translation>
    </message>
    <message>
        <source>Hour numbers:</source>
        <translation>Números de las horas:</translation>
    </message>
    <message>
        <source>1 2 3 4 (Arabic)</source>
        <translation>1 2 3 4 (arábigos)</translation>
    </message>
    <message>
        <source>I II III IV (Roman)</source>
        <translation>I II III IV (romanos)</translation>
    </message>
    <message>
        <source>I II III IIII (Roman, four as IIII)</source>
        <translation>I II III IIII (romanos, el cuatro como IIII)</translation>
    </message>
    <message>
        <source>Size of the hour numbers:</source>
        <translation>Tamaño de los números de las horas:</translation>
    </message>
    <message>
        <source>Colours:</source>
        <translation>Colores:</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Originales</translation>
    </message>
    <message>
        <source>Black, for stone carving</source>
        <translation>Negro, para tallar en piedra</translation>
    </message>
    <message>
        <source>Painted</source>
        <translation>Pintado</translation>
    </message>
    <message>
        <source>Motto:</source>
        <translation>Lema:</translation>
    </message>
    <message>
        <source>Motto along:</source>
        <translation>Lema a lo largo de:</translation>
    </message>
    <message>
        <source>the top edge</source>
        <translation>el borde superior</translation>
    </message>
    <message>
        <source>the bottom edge</source>
        <translation>el borde inferior</translation>
    </message>
    <message>
        <source>an arc about the foot</source>
        <translation>un arco en torno al pie</translation>
    </message>
    <message>
        <source>Thickness of the gnomon&apos;s plate:</source>
        <translation>Grosor de la placa del gnomon:</translation>
    </message>
    <message>
        <source>0: a style of no thickness. With a thickness each half of the dial is drawn for the plate&apos;s edge that casts it.</source>
        <translation>0: un estilo sin grosor. Con grosor, cada mitad del reloj se dibuja para el borde de la placa que la proyecta.</translation>
    </message>
    <message>
        <source>Date line %1</source>
        <translation>Línea de fecha %1</translation>
    </message>
    <message>
        <source>write the date as MM-DD (06-21), not &quot;%1&quot;</source>
        <translation>escriba la fecha como MM-DD (06-21), no &quot;%1&quot;</translation>
    </message>
    <message>
        <source>At most %1 date lines.</source>
        <translation>Como mucho %1 líneas de fechas.</translation>
    </message>
    <message>
        <source>Motto</source>
        <translation>Lema</translation>
    </message>
    <message>
        <source>Hour lines</source>
        <translation>Líneas horarias</translation>
    </message>
    <message>
        <source>Half hours</source>
        <translation>Medias horas</translation>
    </message>
    <message>
        <source>Month curves</source>
        <translation>Curvas de los meses</translation>
    </message>
    <message>
        <source>Curves between the months</source>
        <translation>Curvas entre los meses</translation>
    </message>
    <message>
        <source>Clock hours, December to June</source>
        <translation>Horas del reloj, de diciembre a junio</translation>
    </message>
    <message>
        <source>Clock hours, June to December</source>
        <translation>Horas del reloj, de junio a diciembre</translation>
    </message>
    <message>
        <source>Italian hours</source>
        <translation>Horas itálicas</translation>
    </message>
    <message>
        <source>Babylonian hours</source>
        <translation>Horas babilónicas</translation>
    </message>
    <message>
        <source>Date lines of your own</source>
        <translation>Líneas de fechas propias</translation>
    </message>
    <message>
        <source>Hour numbers</source>
        <translation>Números de las horas</translation>
    </message>
    <message>
        <source>Signs of the zodiac</source>
        <translation>Signos del zodiaco</translation>
    </message>
    <message>
        <source>Each family&apos;s colour and line width at 1:1 (choosing the colours above fills the table; a change here is that family&apos;s only):</source>
        <translation>Color y grosor de línea de cada familia a 1:1 (elegir los colores de arriba rellena la tabla; un cambio aquí es solo de esa familia):</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Grosor</translation>
    </message>
    <message>
        <source>Choose the colour of this family</source>
        <translation>Elegir el color de esta familia</translation>
    </message>
    <message>
        <source>Font of the dial&apos;s texts:</source>
        <translation>Fuente de los textos del reloj:</translation>
    </message>
    <message>
        <source>The hour numbers, the families&apos; numbers and labels and the motto; without it, the program&apos;s own font</source>
        <translation>Los números de las horas, los números y rótulos de las familias y el lema; sin ella, la fuente propia del programa</translation>
    </message>
    <message>
        <source>Choose the font of the dial&apos;s texts.</source>
        <translation>Elija la fuente de los textos del reloj.</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
</context>
<context>
    <name>meridia::MainFormDrawingHost</name>
    <message>
        <source>No printer has been chosen</source>
        <translation>No se ha elegido ninguna impresora</translation>
    </message>
</context>
<context>
    <name>meridia::PlaneBox</name>
    <message>
        <source>Plane</source>
        <translation>Plano</translation>
    </message>
    <message>
        <source>Any plane, either hemisphere</source>
        <translation>Cualquier plano, cualquier hemisferio</translation>
    </message>
    <message>
        <source>Reclining and inclining faces, horizontal dials, the southern hemisphere and the tropics; off: the vertical wall in the north</source>
        <translation>Caras reclinadas e inclinadas, relojes horizontales, el hemisferio sur y los trópicos; sin marcar: la pared vertical en el norte</translation>
    </message>
    <message>
        <source>Reclination:</source>
        <translation>Reclinación:</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>grados</translation>
    </message>
    <message>
        <source>0 vertical; 90 a horizontal dial facing up; negative leaning forward, -90 facing down</source>
        <translation>0 vertical; 90 un reloj horizontal mirando arriba; negativa inclinada hacia delante, -90 mirando abajo</translation>
    </message>
    <message>
        <source>Nodus height:</source>
        <translation>Altura del nodo:</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Height of the style&apos;s tip above the face; empty: the height that fits the drawing</source>
        <translation>Altura de la punta del estilo sobre la cara; vacía: la altura que encaja el dibujo</translation>
    </message>
    <message>
        <source>Only where the sun shines</source>
        <translation>Solo donde da el sol</translation>
    </message>
    <message>
        <source>The sun never reaches this face, on any day at any hour: there is nothing to draw.</source>
        <translation>El sol no llega nunca a esta cara, ningún día a ninguna hora: no hay nada que dibujar.</translation>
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
        <translation>O</translation>
    </message>
</context>
<context>
    <name>meridia::ProgressPanelWidget</name>
    <message>
        <source>Current:</source>
        <translation>Actual:</translation>
    </message>
    <message>
        <source>Total process:</source>
        <translation>Total:</translation>
    </message>
</context>
<context>
    <name>meridia::QtPlatform</name>
    <message>
        <source>Print to a PDF file</source>
        <translation>Imprimir en un fichero PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Ficheros PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The design &quot;%1&quot; has changes that are not saved. Save them first?</source>
        <translation>El diseño &quot;%1&quot; tiene cambios sin guardar. ¿Guardarlos antes?</translation>
    </message>
</context>
<context>
    <name>meridia::RecentFilesMenu</name>
    <message>
        <source> (not found)</source>
        <translation> (no encontrado)</translation>
    </message>
    <message>
        <source>%1: this file no longer exists</source>
        <translation>%1: este fichero ya no existe</translation>
    </message>
</context>
<context>
    <name>meridia::RodMarksPage</name>
    <message>
        <source>Mark the shadow of a rod&apos;s tip at two clock times of one day; give each mark&apos;s distance right of and below any point of the wall.</source>
        <translation>Marque la sombra de la punta de una varilla a dos horas de reloj de un mismo día; dé la distancia de cada marca a la derecha y por debajo de un punto cualquiera de la pared.</translation>
    </message>
    <message>
        <source>&amp;Work out</source>
        <translation>&amp;Calcular</translation>
    </message>
    <message>
        <source>The wall declines %1° %2; the rod&apos;s tip stands %3 mm from it.</source>
        <translation>La pared declina %1° %2; la punta de la varilla está a %3 mm de ella.</translation>
    </message>
    <message>
        <source>east</source>
        <translation>este</translation>
    </message>
    <message>
        <source>west</source>
        <translation>oeste</translation>
    </message>
    <message>
        <source>Cannot work out the wall: %1</source>
        <translation>No se puede calcular la pared: %1</translation>
    </message>
    <message>
        <source>%1° %2, the rod&apos;s tip %3 mm from it</source>
        <translation>%1° %2, con la punta de la varilla a %3 mm de ella</translation>
    </message>
    <message>
        <source>Or it declines %1.</source>
        <translation>O declina %1.</translation>
    </message>
</context>
<context>
    <name>meridia::TAboutBox</name>
    <message>
        <source>About Meridia</source>
        <translation>Acerca de Meridia</translation>
    </message>
    <message>
        <source>BACK TO THE PROGRAM</source>
        <translation>VOLVER AL PROGRAMA</translation>
    </message>
    <message>
        <source>Sundials for walls that face any way</source>
        <translation>Relojes de sol para cualquier pared</translation>
    </message>
    <message>
        <source>Comments welcome: see Help Topics</source>
        <translation>Se agradecen comentarios: vea la ayuda</translation>
    </message>
</context>
<context>
    <name>meridia::TCaracteristicas</name>
    <message>
        <source>N -&gt; Hemisferio Norte  : S -&gt; Hem. Sur</source>
        <translation>N: hemisferio norte, S: hemisferio sur</translation>
    </message>
    <message>
        <source>N -&gt; Hemisferio Norte  - S -&gt; Hem. Sur</source>
        <translation>N: hemisferio norte, S: hemisferio sur</translation>
    </message>
    <message>
        <source>E -&gt; Longitud Este :  W -&gt; Longitud Oeste</source>
        <translation>E: longitud este, O: longitud oeste</translation>
    </message>
    <message>
        <source>E si la pared mira el Levante, es decir al Este</source>
        <translation>E si la pared mira al levante, es decir, al este</translation>
    </message>
    <message>
        <source>Mapa para determinar graficamente Lat. y Long.</source>
        <translation>Mapa para determinar gráficamente la latitud y la longitud</translation>
    </message>
    <message>
        <source>Properties of the Vertical Sun Dial</source>
        <translation>Propiedades del reloj de sol vertical</translation>
    </message>
    <message>
        <source>Where and Size</source>
        <translation>Lugar y tamaño</translation>
    </message>
    <message>
        <source>Properties of the render</source>
        <translation>Opciones del dibujo</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>1 or 2 Hour plus</source>
        <translation>1 o 2 horas de adelanto</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>( Use map                    )</source>
        <translation>(Usar el mapa)</translation>
    </message>
    <message>
        <source>Altura REAL del reloj en la pared</source>
        <translation>Altura real del reloj en la pared</translation>
    </message>
    <message>
        <source>Anchura REAL del reloj en la pared</source>
        <translation>Anchura real del reloj en la pared</translation>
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
        <translation>O</translation>
    </message>
    <message>
        <source>Wall Declination :</source>
        <translation>Declinación de la pared:</translation>
    </message>
    <message>
        <source>la declinación será E 
 si la pared mira al Levante,
 es decir al Este</source>
        <translation>La declinación será E
si la pared mira al levante,
es decir, al este</translation>
    </message>
    <message>
        <source>grades</source>
        <translation>grados</translation>
    </message>
    <message>
        <source>Latitude:</source>
        <translation>Latitud:</translation>
    </message>
    <message>
        <source>Longitude:</source>
        <translation>Longitud:</translation>
    </message>
    <message>
        <source>Height of the dial:</source>
        <translation>Altura del reloj:</translation>
    </message>
    <message>
        <source>cm.</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>Width of the dial:</source>
        <translation>Anchura del reloj:</translation>
    </message>
    <message>
        <source>&amp;Calculate -&gt;</source>
        <translation>&amp;Calcular -&gt;</translation>
    </message>
    <message>
        <source>Calcula los valores del recuadro</source>
        <translation>Calcula los valores del recuadro</translation>
    </message>
    <message>
        <source>Ang. del gnomon con el plano del reloj</source>
        <translation>Ángulo del gnomon con el plano del reloj</translation>
    </message>
    <message>
        <source>Ang. de la proyección del gnomon con la vertical</source>
        <translation>Ángulo de la proyección del gnomon con la vertical</translation>
    </message>
    <message>
        <source>Estilar angle:</source>
        <translation>Ángulo estilar:</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>grados</translation>
    </message>
    <message>
        <source>Subestilar angle:</source>
        <translation>Ángulo subestilar:</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>grados</translation>
    </message>
    <message>
        <source>Long og the gnomon:</source>
        <translation>Longitud del gnomon:</translation>
    </message>
    <message>
        <source>Winter-Spring</source>
        <translation>Invierno-Primavera</translation>
    </message>
    <message>
        <source>Summer-Autumn</source>
        <translation>Verano-Otoño</translation>
    </message>
    <message>
        <source>Drawing of Hyperbolas</source>
        <translation>Dibujar las hipérbolas</translation>
    </message>
    <message>
        <source>Draw complete lines</source>
        <translation>Dibujar líneas completas</translation>
    </message>
    <message>
        <source>Less precise</source>
        <translation>Menos precisa</translation>
    </message>
    <message>
        <source>half</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>More precise</source>
        <translation>Más precisa</translation>
    </message>
    <message>
        <source>Determina el grado de precisión en la evaluación de las curvas. Seleccione menos preciso para mejor rendimiento.</source>
        <translation>Determina el grado de precisión en el cálculo de las curvas. Seleccione menos precisa para dibujar más rápido.</translation>
    </message>
    <message>
        <source>Selecciona el numero de marcas entre horas</source>
        <translation>Selecciona el número de marcas entre horas</translation>
    </message>
    <message>
        <source>Hour begins (A.M.) :</source>
        <translation>Hora de inicio (a. m.):</translation>
    </message>
    <message>
        <source>Hour final (P.M.) :</source>
        <translation>Hora final (p. m.):</translation>
    </message>
    <message>
        <source>Separ. of every month</source>
        <translation>Divisiones de cada mes</translation>
    </message>
    <message>
        <source>Precision in the calculates of the curves:</source>
        <translation>Precisión del cálculo de las curvas:</translation>
    </message>
    <message>
        <source>Nº of separations for every hour:</source>
        <translation>Número de divisiones de cada hora:</translation>
    </message>
    <message>
        <source>Place of the location:</source>
        <translation>Lugar:</translation>
    </message>
    <message>
        <source>Date of design :</source>
        <translation>Fecha del diseño:</translation>
    </message>
    <message>
        <source>Author :</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Comentario:</translation>
    </message>
    <message>
        <source>+ 1 Hora   (usually for winter)</source>
        <translation>+ 1 hora (normalmente en invierno)</translation>
    </message>
    <message>
        <source>+ 2 Horas  (usually for summer)</source>
        <translation>+ 2 horas (normalmente en verano)</translation>
    </message>
    <message>
        <source>Number of houes before sun hour:</source>
        <translation>Horas de adelanto sobre la hora solar:</translation>
    </message>
    <message>
        <source>gnomon length for this drawing</source>
        <translation>Longitud del gnomon para este dibujo</translation>
    </message>
    <message>
        <source>Characters a .sol document cannot hold will be stored as &quot;?&quot;: %1.</source>
        <translation>Los caracteres que un documento .sol no puede guardar se guardarán como &quot;?&quot;: %1.</translation>
    </message>
    <message>
        <source>Diferencia de la hora oficial con UTC, +HH:MM (de -12:00 a +14:00; +05:30 vale). Vacio: hora de Greenwich mas una hora, como siempre</source>
        <translation>Diferencia de la hora oficial con UTC, +HH:MM (de -12:00 a +14:00; +05:30 vale). Vacío: hora de Greenwich más una hora, como siempre</translation>
    </message>
    <message>
        <source>El huso adelanta una hora en verano. Con &quot;+ 2 Horas&quot; en la pagina &quot;1 or 2 Hour plus&quot; las horas se numeran en horario de verano</source>
        <translation>El huso adelanta una hora en verano. Con &quot;+ 2 horas&quot; en la página &quot;1 o 2 horas de adelanto&quot; las horas se numeran en horario de verano</translation>
    </message>
    <message>
        <source>Declinacion del sol y ecuacion del tiempo: las formulas ajustadas de siempre, o el sol preciso (efemerides ERFA, media de un ciclo de cuatro anos)</source>
        <translation>Declinación del sol y ecuación del tiempo: las fórmulas ajustadas de siempre, o el sol preciso (efemérides ERFA, media de un ciclo de cuatro años)</translation>
    </message>
    <message>
        <source>Primer ano del ciclo bisiesto de cuatro anos cuya media usa el sol preciso (1900 a 2200)</source>
        <translation>Primer año del ciclo bisiesto de cuatro años cuya media usa el sol preciso (1900 a 2200)</translation>
    </message>
    <message>
        <source>Time and sun</source>
        <translation>Hora y sol</translation>
    </message>
    <message>
        <source>Find a city:</source>
        <translation>Buscar una ciudad:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>One hour ahead in summer</source>
        <translation>Una hora de adelanto en verano</translation>
    </message>
    <message>
        <source>Fitted formulas</source>
        <translation>Fórmulas ajustadas</translation>
    </message>
    <message>
        <source>Accurate sun (ERFA)</source>
        <translation>Sol preciso (ERFA)</translation>
    </message>
    <message>
        <source>UTC offset (+HH:MM):</source>
        <translation>Diferencia con UTC (+HH:MM):</translation>
    </message>
    <message>
        <source>Summer time:</source>
        <translation>Horario de verano:</translation>
    </message>
    <message>
        <source>Sun:</source>
        <translation>Sol:</translation>
    </message>
    <message>
        <source>Start year:</source>
        <translation>Año inicial:</translation>
    </message>
    <message>
        <source>Clock time of the hour curves and the sun they follow:</source>
        <translation>Hora oficial de las curvas horarias y el sol que siguen:</translation>
    </message>
    <message>
        <source>a few letters</source>
        <translation>unas letras</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Undo the last change to the design</source>
        <translation>Deshacer el último cambio del diseño</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Redo the change undone last</source>
        <translation>Rehacer el último cambio deshecho</translation>
    </message>
    <message>
        <source>The time zone is UTC%1, whose meridian is %2° %3; the longitude is %4° %5. Choose the place&apos;s own zone on the page &quot;Time and sun&quot;.</source>
        <translation>El huso horario es UTC%1, cuyo meridiano está a %2° %3; la longitud es %4° %5. Elija el huso del lugar en la página &quot;Hora y sol&quot;.</translation>
    </message>
    <message>
        <source>Escriba unas letras de una ciudad y elijala de la lista: se rellenan la latitud, la longitud, el huso horario y el horario de verano. O escriba la latitud y la longitud en grados y minutos (40 25 N 3 42 W, 40°25&apos;N 3°42&apos;W) y pulse Intro</source>
        <translation>Escriba unas letras de una ciudad y elíjala de la lista: se rellenan la latitud, la longitud, el huso horario y el horario de verano. O escriba la latitud y la longitud en grados y minutos (40 25 N 3 42 W, 40°25&apos;N 3°42&apos;W) y pulse Intro</translation>
    </message>
    <message>
        <source>El huso UTC%1 no corresponde a la longitud del documento: el reloj se dibuja sin huso, con las curvas de la hora de Greenwich + 1</source>
        <translation>El huso UTC%1 no corresponde a la longitud del documento: el reloj se dibuja sin huso, con las curvas de la hora de Greenwich + 1</translation>
    </message>
    <message>
        <source>Lines and looks</source>
        <translation>Líneas y aspecto</translation>
    </message>
    <message>
        <source>Nodus height:</source>
        <translation>Altura del nodo:</translation>
    </message>
</context>
<context>
    <name>meridia::TFullSizeTemplate</name>
    <message>
        <source>Full-size template</source>
        <translation>Plantilla a tamaño real</translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation>&amp;Apaisado</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>&amp;Single page of the real size (plotter, print shop)</source>
        <translation>&amp;Una sola página del tamaño real (plóter, imprenta)</translation>
    </message>
    <message>
        <source>&amp;Gnomon rod and mounting sheet only</source>
        <translation>Solo la varilla del &amp;gnomon y la hoja de montaje</translation>
    </message>
    <message>
        <source>&amp;Gnomon plate and mounting sheet only</source>
        <translation>Solo la placa del &amp;gnomon y la hoja de montaje</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;Papel:</translation>
    </message>
    <message>
        <source>&amp;Overlap:</source>
        <translation>&amp;Solape:</translation>
    </message>
    <message>
        <source>&amp;Margin:</source>
        <translation>&amp;Margen:</translation>
    </message>
    <message>
        <source>Print at 100 % (no fit to page) and check the 100 mm bars.</source>
        <translation>Imprima al 100 % (sin ajustar a la página) y compruebe las barras de 100 mm.</translation>
    </message>
    <message>
        <source>&amp;Write PDF...</source>
        <translation>&amp;Escribir PDF...</translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>Imp&amp;rimir...</translation>
    </message>
    <message>
        <source>Prints on a printer of this computer</source>
        <translation>Imprime en una impresora de este ordenador</translation>
    </message>
    <message>
        <source>1 page</source>
        <translation>1 página</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 páginas</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Carta</translation>
    </message>
    <message>
        <source>%1 pages: 1 sheet of the dial (%2 × %3)</source>
        <translation>%1 páginas: 1 hoja del reloj (%2 × %3)</translation>
    </message>
    <message>
        <source>%1 pages: %2 sheets of the dial (%3 × %4)</source>
        <translation>%1 páginas: %2 hojas del reloj (%3 × %4)</translation>
    </message>
    <message>
        <source>C&amp;hecked against the sky, with the error budget</source>
        <translation>Co&amp;mprobado contra el cielo, con el margen de error</translation>
    </message>
    <message>
        <source>Transfer &amp;grid of 10 cm squares</source>
        <translation>&amp;Cuadrícula de traslado de 10 cm</translation>
    </message>
</context>
<context>
    <name>meridia::TMainForm</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Save as...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Export to .DXF</source>
        <translation>&amp;Exportar a DXF...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>&amp;Temas de ayuda</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <source>Open a file</source>
        <translation>Abrir un fichero</translation>
    </message>
    <message>
        <source>Save current file</source>
        <translation>Guardar el fichero actual</translation>
    </message>
    <message>
        <source>Exit application</source>
        <translation>Salir del programa</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichero</translation>
    </message>
    <message>
        <source>&amp;Utilities Extra!</source>
        <translation>&amp;Utilidades</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>Idio&amp;ma</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Nuevo</source>
        <translation>Nuevo diseño</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Abrir un diseño</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Guardar el diseño</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Imprimir el reloj</translation>
    </message>
    <message>
        <source>Prop.</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Modificar opciones</source>
        <translation>Modificar las opciones</translation>
    </message>
    <message>
        <source>Redraw</source>
        <translation>Redibujar</translation>
    </message>
    <message>
        <source>Redibujar el reloj</source>
        <translation>Redibujar el reloj</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Relojes de sol (*.sol);;All Files (*.*)</source>
        <translation>Relojes de sol (*.sol);;Todos los ficheros (*)</translation>
    </message>
    <message>
        <source>Fichero Corrompido !!!</source>
        <translation>¡Fichero corrupto!</translation>
    </message>
    <message>
        <source>Guardar el Reloj...</source>
        <translation>Guardar el reloj...</translation>
    </message>
    <message>
        <source>Meridia files (*.sol *.SOL)</source>
        <translation>Ficheros de Meridia (*.sol *.SOL)</translation>
    </message>
    <message>
        <source>DXF files (*.DXF *.dxf)</source>
        <translation>Ficheros DXF (*.DXF *.dxf)</translation>
    </message>
    <message>
        <source>Full-size &amp;template...</source>
        <translation>&amp;Plantilla a tamaño real...</translation>
    </message>
    <message>
        <source>PDF files (*.pdf *.PDF)</source>
        <translation>Ficheros PDF (*.pdf *.PDF)</translation>
    </message>
    <message>
        <source>SVG drawing at 1:1 (*.svg *.SVG);;DXF drawing in millimetres (*.dxf *.DXF)</source>
        <translation>Dibujo SVG a 1:1 (*.svg *.SVG);;Dibujo DXF en milímetros (*.dxf *.DXF)</translation>
    </message>
    <message>
        <source>Sa&amp;ve</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Export f&amp;ull size (SVG / DXF in mm)...</source>
        <translation>Exportar a tamaño &amp;real (SVG / DXF en mm)...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Declination NOT at mid-day</source>
        <translation>&amp;Declinación de la pared (fuera del mediodía)...</translation>
    </message>
    <message>
        <source>&amp;Time equation</source>
        <translation>&amp;Ecuación del tiempo</translation>
    </message>
    <message>
        <source>Save the design in its file</source>
        <translation>Guardar el diseño en su fichero</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>Save the full-size template as PDF</source>
        <translation>Guardar la plantilla a tamaño real en PDF</translation>
    </message>
    <message>
        <source>Save the dial at full size as SVG or DXF</source>
        <translation>Guardar el reloj a tamaño real en SVG o DXF</translation>
    </message>
    <message>
        <source>%1: a full-size drawing is written as .svg or .dxf; nothing was written.</source>
        <translation>%1: un dibujo a tamaño real se escribe como .svg o .dxf; no se ha escrito nada.</translation>
    </message>
    <message>
        <source>%1[*] - Meridia v1.01</source>
        <translation>%1[*] - Meridia v1.01</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>&amp;Reducir</translation>
    </message>
    <message>
        <source>&amp;Fit to window</source>
        <translation>A&amp;justar a la ventana</translation>
    </message>
    <message>
        <source>&amp;Real size on screen</source>
        <translation>&amp;Tamaño real en pantalla</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>%1 cm from the left, %2 cm from the top</source>
        <translation>%1 cm desde la izquierda, %2 cm desde arriba</translation>
    </message>
    <message>
        <source>; no shadow falls here</source>
        <translation>; aquí no cae sombra</translation>
    </message>
    <message>
        <source>; %1 solar time, beyond the solstices</source>
        <translation>; %1 hora solar, fuera de los solsticios</translation>
    </message>
    <message>
        <source>; %1 solar time on %2</source>
        <translation>; %1 hora solar el %2</translation>
    </message>
    <message>
        <source> or </source>
        <translation> o </translation>
    </message>
    <message>
        <source>C&amp;hecked against the sky</source>
        <translation>Co&amp;mprobado contra el cielo</translation>
    </message>
    <message>
        <source>Transfer &amp;grid of 10 cm squares</source>
        <translation>&amp;Cuadrícula de traslado de 10 cm</translation>
    </message>
    <message>
        <source>The printed legend carries the line &quot;Checked: ...&quot; of the check against the sky</source>
        <translation>La leyenda impresa lleva la línea &quot;Comprobado: ...&quot; de la comprobación contra el cielo</translation>
    </message>
    <message>
        <source>Squares of 10 cm of the real dial, labelled like a map, on the printed page and on the full-size SVG and DXF</source>
        <translation>Cuadrados de 10 cm del reloj real, rotulados como un mapa, en la página impresa y en el SVG y el DXF a tamaño real</translation>
    </message>
    <message>
        <source>Pr&amp;int and export options</source>
        <translation>&amp;Opciones de impresión y exportación</translation>
    </message>
    <message>
        <source>Printed without the &quot;Checked&quot; line, as the dial cannot be checked against the sky: %1.</source>
        <translation>Impreso sin la línea &quot;Comprobado&quot;, porque el reloj no se puede comprobar contra el cielo: %1.</translation>
    </message>
    <message>
        <source>Printed without the transfer grid, as the dial has no real size.</source>
        <translation>Impreso sin la cuadrícula de traslado, porque el reloj no tiene tamaño real.</translation>
    </message>
</context>
<context>
    <name>meridia::TShadowPreview</name>
    <message>
        <source>Shadow preview</source>
        <translation>Vista de la sombra</translation>
    </message>
    <message>
        <source>&amp;Now</source>
        <translation>&amp;Ahora</translation>
    </message>
    <message>
        <source>Through the day</source>
        <translation>A lo largo del día</translation>
    </message>
    <message>
        <source>Through the year</source>
        <translation>A lo largo del año</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Reproducir</translation>
    </message>
    <message>
        <source>Date and clock time in the design&apos;s time zone (summer time included). Arrows: minutes; Up/Down: hours; Page Up/Down: days</source>
        <translation>Fecha y hora de reloj en el huso horario del diseño (con el horario de verano). Flechas: minutos; Arriba/Abajo: horas; Re Pág/Av Pág: días</translation>
    </message>
    <message>
        <source>Draw the dial first.</source>
        <translation>Dibuje primero el reloj.</translation>
    </message>
</context>
<context>
    <name>meridia::TVerifyDial</name>
    <message>
        <source>Check and read a dial</source>
        <translation>Comprobar y leer un reloj</translation>
    </message>
    <message>
        <source>Check the dial</source>
        <translation>Comprobar el reloj</translation>
    </message>
    <message>
        <source>Read a dial</source>
        <translation>Leer un reloj</translation>
    </message>
    <message>
        <source>Rod marks</source>
        <translation>Marcas de una varilla</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Comprobar</translation>
    </message>
    <message>
        <source>Error of</source>
        <translation>Error de</translation>
    </message>
    <message>
        <source>Minutes of time</source>
        <translation>Minutos de tiempo</translation>
    </message>
    <message>
        <source>1 degree of wall declination</source>
        <translation>1 grado de declinación de la pared</translation>
    </message>
    <message>
        <source>1 degree of gnomon angle</source>
        <translation>1 grado del ángulo del gnomon</translation>
    </message>
    <message>
        <source>1 mm of nodus height</source>
        <translation>1 mm de altura del nodo</translation>
    </message>
    <message>
        <source>Solar hour</source>
        <translation>Hora solar</translation>
    </message>
    <message>
        <source>Angle (degrees)</source>
        <translation>Ángulo (grados)</translation>
    </message>
    <message>
        <source>&amp;Read</source>
        <translation>&amp;Leer</translation>
    </message>
    <message>
        <source>There is no dial to check: %1</source>
        <translation>No hay reloj que comprobar: %1</translation>
    </message>
    <message>
        <source>Row %1: give the solar hour and the angle as numbers.</source>
        <translation>Fila %1: dé la hora solar y el ángulo como números.</translation>
    </message>
    <message>
        <source>east</source>
        <translation>este</translation>
    </message>
    <message>
        <source>west</source>
        <translation>oeste</translation>
    </message>
    <message>
        <source>%1 h: %2°</source>
        <translation>%1 h: %2°</translation>
    </message>
    <message>
        <source>Residuals: %1</source>
        <translation>Residuos: %1</translation>
    </message>
    <message>
        <source>These angles cannot come from a vertical dial.</source>
        <translation>Estos ángulos no pueden ser de un reloj vertical.</translation>
    </message>
    <message>
        <source>Cannot read the dial: %1</source>
        <translation>No se puede leer el reloj: %1</translation>
    </message>
    <message>
        <source>Angles at the dial centre from the noon line running down from it, positive for lines left of it as one faces the dial; a line that leaves the centre upwards, as on a wall facing the pole, measures more than 90 degrees.</source>
        <translation>Ángulos en el centro del reloj desde la línea del mediodía que baja de él, positivos para las líneas a su izquierda mirando el reloj; una línea que sale del centro hacia arriba, como en una pared orientada al polo, mide más de 90 grados.</translation>
    </message>
    <message>
        <source>&amp;Hemisphere of the dial:</source>
        <translation>&amp;Hemisferio del reloj:</translation>
    </message>
    <message>
        <source>North</source>
        <translation>Norte</translation>
    </message>
    <message>
        <source>South</source>
        <translation>Sur</translation>
    </message>
    <message>
        <source>Latitude %1° %2, declination %3° %4</source>
        <translation>Latitud %1° %2, declinación %3° %4</translation>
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
        <translation>Encajan en uno si se midieron desde la vertical que sube del centro, como en una pared orientada al polo: dé 180 menos cada ángulo.</translation>
    </message>
    <message>
        <source>These lines fit many walls alike: the latitude and declination given are but one of them. Measure a line of another hour too.</source>
        <translation>Estas líneas encajan igual con muchas paredes: la latitud y la declinación dadas son solo una de ellas. Mida también una línea de otra hora.</translation>
    </message>
</context>
<context>
    <name>meridia::Tcarga</name>
    <message>
        <source>Meridia: loading</source>
        <translation>Meridia: cargando</translation>
    </message>
    <message>
        <source>File to Open:</source>
        <translation>Fichero:</translation>
    </message>
    <message>
        <source>Declining vertical sundials for the northern hemisphere</source>
        <translation>Relojes de sol verticales declinantes para el hemisferio norte</translation>
    </message>
</context>
<context>
    <name>meridia::Tfrm_Tiempo</name>
    <message>
        <source>Time Equation</source>
        <translation>Ecuación del tiempo</translation>
    </message>
    <message>
        <source>&amp;EXIT</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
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
        <translation>Nota: el signo menos (-) indica el sentido opuesto al de la figura</translation>
    </message>
    <message>
        <source>Nota: El signo menos (-) indica sentido opuesto al de la figura</source>
        <translation>Nota: el signo menos (-) indica el sentido opuesto al de la figura</translation>
    </message>
    <message>
        <source>Calculate the wall&apos;s declination</source>
        <translation>Cálculo de la declinación de la pared</translation>
    </message>
    <message>
        <source>Datas of the shadow</source>
        <translation>Datos de la sombra</translation>
    </message>
    <message>
        <source>Hour (24H)</source>
        <translation>Hora (24 h)</translation>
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
        <translation>Día del año:</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>It&apos;s the time that says your clock!</source>
        <translation>¡La hora que marca su reloj!</translation>
    </message>
    <message>
        <source>Morning</source>
        <translation>Mañana</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>Tarde</translation>
    </message>
    <message>
        <source>Calcula Declina.</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Note: All angles in degrees</source>
        <translation>Nota: todos los ángulos en grados</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Enero</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Febrero</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Marzo</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Abril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mayo</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Junio</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Julio</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Septiembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Octubre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Noviembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Diciembre</translation>
    </message>
    <message>
        <source>&amp;OK!</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Debe calcular antes el reloj</source>
        <translation>Primero debe calcular el reloj</translation>
    </message>
    <message>
        <source>NOTA: Bienvenido a la 
aplicación de cálculo de la
declinación de la pared
cuando se mide la sombra
de la plomada NO al 
mediodía.

Versión Beta.</source>
        <translation>NOTA: Bienvenido a la
aplicación de cálculo de la
declinación de la pared
cuando se mide la sombra
de la plomada NO al
mediodía.

Versión beta.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid number.
Type the angle υ between the wall and the shadow in degrees, for example %2.</source>
        <translation>&quot;%1&quot; no es un número válido.
Escriba en grados el ángulo υ entre la pared y la sombra, por ejemplo %2.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Warning: at %1 the sun is still in the east (its noon is at %2): the Morning page is for this shadow.</source>
        <translation>Aviso: a las %1 el sol aún está al este (su mediodía es a las %2): esta sombra es de la página Mañana.</translation>
    </message>
    <message>
        <source>Warning: at %1 the sun is already in the west (its noon was at %2): the Afternoon page is for this shadow.</source>
        <translation>Aviso: a las %1 el sol ya está al oeste (su mediodía fue a las %2): esta sombra es de la página Tarde.</translation>
    </message>
    <message>
        <source>Two rod marks</source>
        <translation>Dos marcas de varilla</translation>
    </message>
</context>
<context>
    <name>meridia::Tmap</name>
    <message>
        <source>Where are the sun-dial?</source>
        <translation>¿Dónde está el reloj de sol?</translation>
    </message>
    <message>
        <source>&lt;Select a city&gt;</source>
        <translation>&lt;Elija una ciudad&gt;</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Latitude:</source>
        <translation>Latitud:</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Longitude:</source>
        <translation>Longitud:</translation>
    </message>
    <message>
        <source>O</source>
        <translation>O</translation>
    </message>
    <message>
        <source>W</source>
        <translation>O</translation>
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
        <translation>&amp;Vista de la sombra...</translation>
    </message>
    <message>
        <source>&amp;Check and read a dial...</source>
        <translation>Co&amp;mprobar y leer un reloj...</translation>
    </message>
</context>
<context>
    <name>meridia::WallDeclinationFigure</name>
    <message>
        <source>Wall</source>
        <translation>Pared</translation>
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
        <translation>Meridiano</translation>
    </message>
    <message>
        <source>Normal to the wall</source>
        <translation>Normal a la pared</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Sombra</translation>
    </message>
    <message>
        <source>Plumb line&apos;s foot</source>
        <translation>Pie de la plomada</translation>
    </message>
</context>
</TS>
