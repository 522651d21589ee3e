<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Board</name>
    <message>
        <source>Choose a place to goto on the left then choose to buy or sell any of your shit or atempt to harm them.</source>
        <translation>Escoje un sitio a la izquierda y luego compra o vende tu mierda o intenta hacerles daño.</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Empieza</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Copyright (C) 2026 The Brevix developers
License GPL-3.0-or-later: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Copyright (C) 2026 Los desarrolladores de Brevix
Licencia GPL-3.0-or-later: eres libre de cambiarlo y redistribuirlo.
No hay NINGUNA GARANTÍA, en la medida en que lo permita la ley.
</translation>
    </message>
    <message>
        <source>Try &apos;brevix --help&apos; for more information.</source>
        <translation>Prueba &apos;brevix --help&apos; para saber más.</translation>
    </message>
    <message>
        <source>brevix: unrecognized option &apos;%1&apos;</source>
        <translation>brevix: opción desconocida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>brevix: unexpected argument &apos;%1&apos;</source>
        <translation>brevix: argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>brevix: write error</source>
        <translation>brevix: error de escritura</translation>
    </message>
    <message>
        <source>brevix: cannot open display &apos;%1&apos;</source>
        <translation>brevix: no se puede abrir la pantalla &apos;%1&apos;</translation>
    </message>
    <message>
        <source>brevix: cannot load the Qt platform plugin &apos;%1&apos;</source>
        <translation>brevix: no se puede cargar el plugin de plataforma de Qt &apos;%1&apos;</translation>
    </message>
    <message>
        <source>brevix: no display to open: set DISPLAY or WAYLAND_DISPLAY</source>
        <translation>brevix: no hay pantalla que abrir: define DISPLAY o WAYLAND_DISPLAY</translation>
    </message>
    <message>
        <source>Usage: brevix [QT-OPTION]... [--help | --version]
A street trading game: buy low, sell high. Started without options, it asks
for your name and opens the game&apos;s window.

      --help     print this help and exit
      --version  print the version and exit

Qt&apos;s own options, such as -style fusion or -platform offscreen, go to Qt.
The game takes no other options, and reads and writes no files.

In the game, F5 has a screen reader say where you are: the place, the day,
your cash, and each good&apos;s price and how much of it you hold. F10 opens
the File menu.
</source>
        <translation>Uso: brevix [OPCIÓN-QT]... [--help | --version]
Un juego de trapicheo callejero: compra barato, vende caro. Sin opciones,
pregunta tu nombre y abre la ventana del juego.

      --help     muestra esta ayuda y sale
      --version  muestra la versión y sale

Las opciones propias de Qt, como -style fusion o -platform offscreen, van a Qt.
El juego no acepta otras opciones, y no lee ni escribe ningún archivo.

En el juego, F5 hace que el lector de pantalla diga dónde estás: el lugar,
el día, tu pasta, y de cada género su precio y cuánto llevas encima.
F10 abre el menú Archivo.
</translation>
    </message>
    <message>
        <source>A key for each move, from anywhere in the game&apos;s window:</source>
        <translation>Una tecla para cada jugada, desde cualquier parte de la ventana del juego:</translation>
    </message>
</context>
<context>
    <name>HighScores</name>
    <message>
        <source>Todays high Scores</source>
        <translation>Los mejores de hoy</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>vale</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Shift+%1</source>
        <translation>Mayús+%1</translation>
    </message>
    <message>
        <source>Buy one weed</source>
        <translation>Pillar una dosis de maría</translation>
    </message>
    <message>
        <source>Sell one weed</source>
        <translation>Pasar una dosis de maría</translation>
    </message>
    <message>
        <source>Buy one acid</source>
        <translation>Pillar una dosis de ácido</translation>
    </message>
    <message>
        <source>Sell one acid</source>
        <translation>Pasar una dosis de ácido</translation>
    </message>
    <message>
        <source>Buy one cocaine</source>
        <translation>Pillar una dosis de farlopa</translation>
    </message>
    <message>
        <source>Sell one cocaine</source>
        <translation>Pasar una dosis de farlopa</translation>
    </message>
    <message>
        <source>Buy one heroin</source>
        <translation>Pillar una dosis de caballo</translation>
    </message>
    <message>
        <source>Sell one heroin</source>
        <translation>Pasar una dosis de caballo</translation>
    </message>
    <message>
        <source>Punch</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Shoot the weapon picked</source>
        <translation>Disparar el hierro elegido</translation>
    </message>
    <message>
        <source>Pick the previous weapon</source>
        <translation>Elegir el hierro anterior</translation>
    </message>
    <message>
        <source>Pick the next weapon</source>
        <translation>Elegir el hierro siguiente</translation>
    </message>
    <message>
        <source>Go to the Location list</source>
        <translation>Ir a la lista Lugar</translation>
    </message>
    <message>
        <source>Not during a trip.</source>
        <translation>No durante el viaje.</translation>
    </message>
    <message>
        <source>Choose a place first.</source>
        <translation>Primero escoge un sitio.</translation>
    </message>
    <message>
        <source>One punch per stop.</source>
        <translation>Solo un golpe por parada.</translation>
    </message>
    <message>
        <source>You have no weapon.</source>
        <translation>No tienes ningún hierro.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>%1 price</source>
        <translation>Precio de %1</translation>
    </message>
    <message>
        <source>%1 held</source>
        <translation>%1 encima</translation>
    </message>
    <message>
        <source>Price:</source>
        <translation>Vale:</translation>
    </message>
    <message>
        <source>Supply:</source>
        <translation>Tienes:</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Pillar</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Pasar</translation>
    </message>
    <message>
        <source>Brevix version 2 by pim - zorvak</source>
        <translation>Brevix versión 2 por pim - zorvak</translation>
    </message>
    <message>
        <source>Weed</source>
        <translation>María</translation>
    </message>
    <message>
        <source>Acid</source>
        <translation>Ácido</translation>
    </message>
    <message>
        <source>Cocain</source>
        <translation>Farlopa</translation>
    </message>
    <message>
        <source>Herion</source>
        <translation>Caballo</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lugar</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Weapons</source>
        <translation>Hierros</translation>
    </message>
    <message>
        <source>Places to go</source>
        <translation>Adónde ir</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Punch</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Shoot</source>
        <translation>Disparar</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Trip stage</source>
        <translation>Etapa del viaje</translation>
    </message>
    <message>
        <source>Trip progress</source>
        <translation>Progreso del viaje</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>New Game...</source>
        <translation>Partida nueva...</translation>
    </message>
    <message>
        <source>Save Game...</source>
        <translation>Guardar partida...</translation>
    </message>
    <message>
        <source>Load Game...</source>
        <translation>Cargar partida...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rango</translation>
    </message>
    <message>
        <source>Player name</source>
        <translation>Nombre del jugador</translation>
    </message>
    <message>
        <source>Trip</source>
        <translation>Viaje</translation>
    </message>
</context>
<context>
    <name>Market</name>
    <message>
        <source>You need more money!</source>
        <translation>¡Te falta pasta!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>¡Error!</translation>
    </message>
    <message>
        <source>You dont have any more!</source>
        <translation>¡No te queda nada!</translation>
    </message>
</context>
<context>
    <name>Punch</name>
    <message>
        <source>You punched him and got weed!</source>
        <translation>¡Le has dado una hostia y le has pillado maría!</translation>
    </message>
    <message>
        <source>You punched him and got acid!</source>
        <translation>¡Le has dado una hostia y le has pillado ácido!</translation>
    </message>
    <message>
        <source>You punched him and got coke!</source>
        <translation>¡Le has dado una hostia y le has pillado farlopa!</translation>
    </message>
    <message>
        <source>You punched him and got herion!</source>
        <translation>¡Le has dado una hostia y le has pillado caballo!</translation>
    </message>
    <message>
        <source>You punched him and got money!</source>
        <translation>¡Le has dado una hostia y le has pillado pasta!</translation>
    </message>
    <message>
        <source>You lost all your weed!</source>
        <translation>¡Has perdido toda la maría!</translation>
    </message>
    <message>
        <source>Ouch, he slapped you and took some acid!</source>
        <translation>¡Ay, te ha soltado un guantazo y te ha quitado el ácido!</translation>
    </message>
    <message>
        <source>You just got your ass kicked! You got jack shit!</source>
        <translation>¡Te han dado una paliza! ¡No te queda una mierda!</translation>
    </message>
    <message>
        <source>You just lost all money he was from the ghetto</source>
        <translation>Has perdido toda la pasta el tío era del gueto</translation>
    </message>
    <message>
        <source>You fucking idiot that was a cop! You lost all money but 15 bucks you had in your sock</source>
        <translation>¡Serás gilipollas era un madero! Has perdido toda la pasta menos los 15 pavos del calcetín</translation>
    </message>
    <message>
        <source>You picked up a nice 9 mili</source>
        <translation>Has pillado una buena 9 mili</translation>
    </message>
    <message>
        <source>Shit you just got a uzi!!</source>
        <translation>¡¡Hostia te has hecho con una uzi!!</translation>
    </message>
    <message>
        <source>You got a squirtgun full of bleach!</source>
        <translation>¡Te has hecho con una pistola de agua llena de lejía!</translation>
    </message>
    <message>
        <source>You lost all guns</source>
        <translation>Has perdido todos los hierros</translation>
    </message>
    <message>
        <source>You just got your guns jacked!</source>
        <translation>¡Te han mangado los hierros!</translation>
    </message>
    <message>
        <source>You got jumped and they took all your guns!</source>
        <translation>¡Te han asaltado y se han llevado todos tus hierros!</translation>
    </message>
    <message>
        <source>Damn man nothing happened</source>
        <translation>Joder tío no ha pasado nada</translation>
    </message>
    <message>
        <source>You fucking got a Tech-9! Damn kick ass!</source>
        <translation>¡Joder te has pillado una Tech-9! ¡De puta madre!</translation>
    </message>
    <message>
        <source>You fucking lost it all man!</source>
        <translation>¡Joder lo has perdido todo tío!</translation>
    </message>
    <message>
        <source>You pussy slapped him!</source>
        <translation>¡Le has dado un tortazo de nenaza!</translation>
    </message>
</context>
<context>
    <name>Ranks</name>
    <message>
        <source>Beginner Dealer</source>
        <translation>Camello novato</translation>
    </message>
    <message>
        <source>Cheating Dealer!</source>
        <translation>¡Camello tramposo!</translation>
    </message>
    <message>
        <source>Normal Dealer</source>
        <translation>Camello del montón</translation>
    </message>
    <message>
        <source>Pimp Dealer</source>
        <translation>Camello chulo</translation>
    </message>
    <message>
        <source>Gangstar Dealer!</source>
        <translation>¡Camello gánster!</translation>
    </message>
</context>
<context>
    <name>Remarks</name>
    <message>
        <source>This town is know for its high quality drugs.</source>
        <translation>Esta ciudad es conocida por su droga de calidad.</translation>
    </message>
    <message>
        <source>%1 is  the best place to get your goods</source>
        <translation>%1 es  el mejor sitio para pillar material</translation>
    </message>
    <message>
        <source>Dont come here theres cops everywhere</source>
        <translation>No vengas aqui hay maderos por todas partes</translation>
    </message>
    <message>
        <source>We just had a huge bust all prices are low!</source>
        <translation>¡Acaba de haber una redada enorme todo está barato!</translation>
    </message>
    <message>
        <source>Can you hook me up this is a good place to sell</source>
        <translation>Me pasas algo aqui se vende muy bien</translation>
    </message>
    <message>
        <source>We need some weed can you hook us up?</source>
        <translation>Necesitamos maría ¿nos pasas algo?</translation>
    </message>
    <message>
        <source>There aint much out here</source>
        <translation>Aquí no hay gran cosa</translation>
    </message>
    <message>
        <source>The prices are crazy!!</source>
        <translation>¡¡Los precios están de locos!!</translation>
    </message>
    <message>
        <source>You shouldnt have came..</source>
        <translation>No tendrías que haber venío..</translation>
    </message>
    <message>
        <source>Im fucked up right now!</source>
        <translation>¡Voy ciego ahora mismo!</translation>
    </message>
    <message>
        <source>Would you like to smoke down?</source>
        <translation>¿Te fumas uno?</translation>
    </message>
    <message>
        <source>Damn you havin fun?</source>
        <translation>Joder, ¿te lo estás pasando bien?</translation>
    </message>
    <message>
        <source>Our shit is the best!</source>
        <translation>¡Nuestra mierda es la mejor!</translation>
    </message>
    <message>
        <source>Cmon man its not that much</source>
        <translation>Venga tío que no es tanto</translation>
    </message>
    <message>
        <source>We aint into that shit here</source>
        <translation>Aquí no nos va esa mierda</translation>
    </message>
    <message>
        <source>Who the fuck are you??</source>
        <translation>¿¿Quién coño eres tú??</translation>
    </message>
    <message>
        <source>Get the fuck out of here!</source>
        <translation>¡Lárgate de aquí coño!</translation>
    </message>
    <message>
        <source>I dont smoke no thank you!</source>
        <translation>¡Yo no fumo no gracias!</translation>
    </message>
    <message>
        <source>Yo Homes! Cmon in!</source>
        <translation>¡Ey colega! ¡Pasa!</translation>
    </message>
    <message>
        <source>I need some coke!! Gimme it!</source>
        <translation>¡¡Necesito farlopa!! ¡Dámela!</translation>
    </message>
    <message>
        <source>I got an AK-47 so back off!</source>
        <translation>¡Tengo un AK-47 así que atrás!</translation>
    </message>
    <message>
        <source>We got the best dank around!</source>
        <translation>¡Tenemos la mejor hierba de por aquí!</translation>
    </message>
    <message>
        <source>It&apos;s funny your here i just got a shipment</source>
        <translation>Que gracioso que estes aqui me acaba de llegar un cargamento</translation>
    </message>
    <message>
        <source>Are you a cop?</source>
        <translation>¿Eres madero?</translation>
    </message>
    <message>
        <source>What do you say we go back to my place?</source>
        <translation>¿Qué me dices si nos vamos a mi casa?</translation>
    </message>
    <message>
        <source>Nice ass, chico!</source>
        <translation>¡Bonito culo, chico!</translation>
    </message>
    <message>
        <source>What the fuck you lookin at?!?!</source>
        <translation>¿¡Qué coño miras!?</translation>
    </message>
    <message>
        <source>Fuck you go home</source>
        <translation>Que te jodan vete a casa</translation>
    </message>
    <message>
        <source>We need tha money!</source>
        <translation>¡Necesitamos la pasta!</translation>
    </message>
    <message>
        <source>Buy all of the shit you can!</source>
        <translation>¡Compra toda la mierda que puedas!</translation>
    </message>
    <message>
        <source>Our prices bottomed out!</source>
        <translation>¡Nuestros precios han tocado fondo!</translation>
    </message>
    <message>
        <source>Good time to sell but not to buy!</source>
        <translation>¡Buen momento para vender pero no para comprar!</translation>
    </message>
    <message>
        <source>Sell it ALL!!</source>
        <translation>¡¡Véndelo TODO!!</translation>
    </message>
    <message>
        <source>Can you give me some for free?</source>
        <translation>¿Me das un poco gratis?</translation>
    </message>
    <message>
        <source>Shit you got a lot</source>
        <translation>Joder tienes un montón</translation>
    </message>
    <message>
        <source>Ill give you head for a bag of weed!</source>
        <translation>¡Te la chupo por una bolsa de maría!</translation>
    </message>
    <message>
        <source>Whats that?</source>
        <translation>¿Qué es eso?</translation>
    </message>
    <message>
        <source>Do you have any smokes?</source>
        <translation>¿Tienes pitis?</translation>
    </message>
    <message>
        <source>I need a coke!</source>
        <translation>¡Necesito una coca!</translation>
    </message>
    <message>
        <source>Yo homie, you got a light?</source>
        <translation>Ey colega, ¿tienes fuego?</translation>
    </message>
    <message>
        <source>What is weed?</source>
        <translation>¿Qué es la maría?</translation>
    </message>
</context>
<context>
    <name>Shoot</name>
    <message>
        <source>You need to pick a gun!!</source>
        <translation>¡¡Elige un hierro!!</translation>
    </message>
    <message>
        <source>You shot &apos;em with a %1</source>
        <translation>Le has metido plomo con tu %1</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Weed</source>
        <translation>María</translation>
    </message>
    <message>
        <source>Acid</source>
        <translation>Ácido</translation>
    </message>
    <message>
        <source>Cocaine</source>
        <translation>Farlopa</translation>
    </message>
    <message>
        <source>Heroin</source>
        <translation>Caballo</translation>
    </message>
    <message>
        <source>no name</source>
        <translation>sin nombre</translation>
    </message>
    <message>
        <source>Day %1</source>
        <translation>Día %1</translation>
    </message>
    <message>
        <source>Cash %1</source>
        <translation>Pasta %1</translation>
    </message>
    <message>
        <source>Rank: %1</source>
        <translation>Rango: %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 held %2</source>
        <translation>%1 encima %2</translation>
    </message>
    <message>
        <source>Weapons list now empty</source>
        <translation>Ya no tienes hierros</translation>
    </message>
    <message>
        <source>Weapon added: %1</source>
        <translation>Nuevo hierro: %1</translation>
    </message>
    <message>
        <source>Weapons added: %1</source>
        <translation>Nuevos hierros: %1</translation>
    </message>
    <message>
        <source>Weapons replaced: %1</source>
        <translation>Hierros cambiados: %1</translation>
    </message>
    <message>
        <source>%1, picked</source>
        <translation>%1, elegido</translation>
    </message>
    <message>
        <source>%1, not picked</source>
        <translation>%1, no elegido</translation>
    </message>
    <message>
        <source>Day %1, Cash %2</source>
        <translation>Día %1, Pasta %2</translation>
    </message>
    <message>
        <source>%1, Day %2, Cash %3</source>
        <translation>%1, Día %2, Pasta %3</translation>
    </message>
    <message>
        <source>%1 %2, held %3</source>
        <translation>%1 %2, encima %3</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>%1 menu</source>
        <translation>Menú %1</translation>
    </message>
    <message>
        <source>Punch locked</source>
        <translation>Pegar bloqueado</translation>
    </message>
    <message>
        <source>Shoot unlocked</source>
        <translation>Disparar desbloqueado</translation>
    </message>
    <message>
        <source>Shoot locked</source>
        <translation>Disparar bloqueado</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>What is your name?</source>
        <translation>¿Cómo te llamas?</translation>
    </message>
    <message>
        <source>Name?</source>
        <translation>¿Nombre?</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Invitado</translation>
    </message>
    <message>
        <source>Cheater!</source>
        <translation>¡Tramposo!</translation>
    </message>
</context>
<context>
    <name>Trip</name>
    <message>
        <source>%1 from %2: %3</source>
        <translation>%1 de %2: %3</translation>
    </message>
    <message>
        <source>Packing....</source>
        <translation>Maletas....</translation>
    </message>
    <message>
        <source>Going to airport</source>
        <translation>Al aeropuerto</translation>
    </message>
    <message>
        <source>Flying....</source>
        <translation>Volando....</translation>
    </message>
    <message>
        <source>Checking in..</source>
        <translation>Llegando..</translation>
    </message>
    <message>
        <source>Begin Trade</source>
        <translation>A trapichear</translation>
    </message>
</context>
<context>
    <name>Watchers</name>
    <message>
        <source>You win!! Would you like to enter your name into the high score?</source>
        <translation>¡¡Has ganado!! ¿Quieres poner tu nombre en los récords?</translation>
    </message>
    <message>
        <source>Congradulations!</source>
        <translation>¡Felisidades!</translation>
    </message>
    <message>
        <source>Enter your name for the new high score!</source>
        <translation>¡Escribe tu nombre para el nuevo récord!</translation>
    </message>
    <message>
        <source>High Score!!!</source>
        <translation>¡¡¡Récord!!!</translation>
    </message>
</context>
<context>
    <name>Weapons</name>
    <message>
        <source>Bazooka</source>
        <translation>Bazuca</translation>
    </message>
    <message>
        <source>Gernade Launcher</source>
        <translation>Lanzagranás</translation>
    </message>
    <message>
        <source>Flame Thrower</source>
        <translation>Lanzallamas</translation>
    </message>
    <message>
        <source>Sawed Off</source>
        <translation>Recortada</translation>
    </message>
    <message>
        <source>BB Gun</source>
        <translation>Perdigonera</translation>
    </message>
    <message>
        <source>9 Millimeter</source>
        <translation>9 milímetros</translation>
    </message>
    <message>
        <source>Uzi</source>
        <translation>Uzi</translation>
    </message>
    <message>
        <source>Bleach Gun</source>
        <translation>Pistola de lejía</translation>
    </message>
    <message>
        <source>Tech-9</source>
        <translation>Tech-9</translation>
    </message>
</context>
</TS>
