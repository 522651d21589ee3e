<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Board</name>
    <message>
        <source>Choose a place to goto on the left then choose to buy or sell any of your shit or atempt to harm them.</source>
        <translation>Sciegli un posto a sinistra poi compra o spaccia la tua merda o prova a fargli male.</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Vai</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Copyright (C) 2026 The Brevix developers
License GPL-3.0-or-later: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Copyright (C) 2026 Gli sviluppatori di Brevix
Licenza GPL-3.0-or-later: sei libero di modificarlo e ridistribuirlo.
NON c&apos;è NESSUNA GARANZIA, nei limiti consentiti dalla legge.
</translation>
    </message>
    <message>
        <source>Try &apos;brevix --help&apos; for more information.</source>
        <translation>Prova &apos;brevix --help&apos; per saperne di più.</translation>
    </message>
    <message>
        <source>brevix: unrecognized option &apos;%1&apos;</source>
        <translation>brevix: opzione non riconosciuta &apos;%1&apos;</translation>
    </message>
    <message>
        <source>brevix: unexpected argument &apos;%1&apos;</source>
        <translation>brevix: argomento inatteso &apos;%1&apos;</translation>
    </message>
    <message>
        <source>brevix: write error</source>
        <translation>brevix: errore di scrittura</translation>
    </message>
    <message>
        <source>brevix: cannot open display &apos;%1&apos;</source>
        <translation>brevix: impossibile aprire il display &apos;%1&apos;</translation>
    </message>
    <message>
        <source>brevix: cannot load the Qt platform plugin &apos;%1&apos;</source>
        <translation>brevix: impossibile caricare il plugin di piattaforma Qt &apos;%1&apos;</translation>
    </message>
    <message>
        <source>brevix: no display to open: set DISPLAY or WAYLAND_DISPLAY</source>
        <translation>brevix: nessun display da aprire: imposta DISPLAY o WAYLAND_DISPLAY</translation>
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
        <translation>Uso: brevix [OPZIONE-QT]... [--help | --version]
Un gioco di spaccio di strada: compra basso, vendi alto. Avviato senza
opzioni, chiede il tuo nome e apre la finestra del gioco.

      --help     mostra questo aiuto ed esce
      --version  mostra la versione ed esce

Le opzioni di Qt, come -style fusion o -platform offscreen, vanno a Qt.
Il gioco non accetta altre opzioni, e non legge né scrive alcun file.

Nel gioco, F5 fa dire al lettore di schermo dove sei: il posto, il giorno,
la tua grana, e di ogni roba il prezzo e quanta ne hai addosso. F10 apre
il menu File.
</translation>
    </message>
    <message>
        <source>A key for each move, from anywhere in the game&apos;s window:</source>
        <translation>Un tasto per ogni mossa, da qualsiasi punto della finestra del gioco:</translation>
    </message>
</context>
<context>
    <name>HighScores</name>
    <message>
        <source>Todays high Scores</source>
        <translation>I migliori di oggi</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>ok</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Shift+%1</source>
        <translation>Maiusc+%1</translation>
    </message>
    <message>
        <source>Buy one weed</source>
        <translation>Piglia una dose d&apos;erba</translation>
    </message>
    <message>
        <source>Sell one weed</source>
        <translation>Molla una dose d&apos;erba</translation>
    </message>
    <message>
        <source>Buy one acid</source>
        <translation>Piglia una dose d&apos;acido</translation>
    </message>
    <message>
        <source>Sell one acid</source>
        <translation>Molla una dose d&apos;acido</translation>
    </message>
    <message>
        <source>Buy one cocaine</source>
        <translation>Piglia una dose di coca</translation>
    </message>
    <message>
        <source>Sell one cocaine</source>
        <translation>Molla una dose di coca</translation>
    </message>
    <message>
        <source>Buy one heroin</source>
        <translation>Piglia una dose d&apos;eroina</translation>
    </message>
    <message>
        <source>Sell one heroin</source>
        <translation>Molla una dose d&apos;eroina</translation>
    </message>
    <message>
        <source>Punch</source>
        <translation>Mena</translation>
    </message>
    <message>
        <source>Shoot the weapon picked</source>
        <translation>Spara col ferro scelto</translation>
    </message>
    <message>
        <source>Pick the previous weapon</source>
        <translation>Scegli il ferro precedente</translation>
    </message>
    <message>
        <source>Pick the next weapon</source>
        <translation>Scegli il ferro successivo</translation>
    </message>
    <message>
        <source>Go to the Location list</source>
        <translation>Vai alla lista Posto</translation>
    </message>
    <message>
        <source>Not during a trip.</source>
        <translation>Non durante il viaggio.</translation>
    </message>
    <message>
        <source>Choose a place first.</source>
        <translation>Prima scegli un posto.</translation>
    </message>
    <message>
        <source>One punch per stop.</source>
        <translation>Un pugno solo per tappa.</translation>
    </message>
    <message>
        <source>You have no weapon.</source>
        <translation>Non hai nessun ferro.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>%1 price</source>
        <translation>Costo di %1</translation>
    </message>
    <message>
        <source>%1 held</source>
        <translation>%1 addosso</translation>
    </message>
    <message>
        <source>Price:</source>
        <translation>Vale:</translation>
    </message>
    <message>
        <source>Supply:</source>
        <translation>Scorta:</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Piglia</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Molla</translation>
    </message>
    <message>
        <source>Brevix version 2 by pim - zorvak</source>
        <translation>Brevix versione 2 di pim - zorvak</translation>
    </message>
    <message>
        <source>Weed</source>
        <translation>Erba</translation>
    </message>
    <message>
        <source>Acid</source>
        <translation>Acido</translation>
    </message>
    <message>
        <source>Cocain</source>
        <translation>Coca</translation>
    </message>
    <message>
        <source>Herion</source>
        <translation>Erroina</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Posto</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Grana</translation>
    </message>
    <message>
        <source>Weapons</source>
        <translation>Ferri</translation>
    </message>
    <message>
        <source>Places to go</source>
        <translation>Dove andare</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>Punch</source>
        <translation>Mena</translation>
    </message>
    <message>
        <source>Shoot</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Grana</translation>
    </message>
    <message>
        <source>Trip stage</source>
        <translation>Tappa del viaggio</translation>
    </message>
    <message>
        <source>Trip progress</source>
        <translation>Avanzamento del viaggio</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Gg.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>New Game...</source>
        <translation>Nuova partita...</translation>
    </message>
    <message>
        <source>Save Game...</source>
        <translation>Salva partita...</translation>
    </message>
    <message>
        <source>Load Game...</source>
        <translation>Carica partita...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Grado</translation>
    </message>
    <message>
        <source>Player name</source>
        <translation>Nome del giocatore</translation>
    </message>
    <message>
        <source>Trip</source>
        <translation>Viaggio</translation>
    </message>
</context>
<context>
    <name>Market</name>
    <message>
        <source>You need more money!</source>
        <translation>Ti serve più grana!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Errore!</translation>
    </message>
    <message>
        <source>You dont have any more!</source>
        <translation>Non ne hai piu!</translation>
    </message>
</context>
<context>
    <name>Punch</name>
    <message>
        <source>You punched him and got weed!</source>
        <translation>L&apos;hai menato e hai beccato erba!</translation>
    </message>
    <message>
        <source>You punched him and got acid!</source>
        <translation>L&apos;hai menato e hai beccato acido!</translation>
    </message>
    <message>
        <source>You punched him and got coke!</source>
        <translation>L&apos;hai menato e hai beccato coca!</translation>
    </message>
    <message>
        <source>You punched him and got herion!</source>
        <translation>L&apos;hai menato e hai beccato erroina!</translation>
    </message>
    <message>
        <source>You punched him and got money!</source>
        <translation>L&apos;hai menato e hai beccato grana!</translation>
    </message>
    <message>
        <source>You lost all your weed!</source>
        <translation>Hai perso tutta l&apos;erba!</translation>
    </message>
    <message>
        <source>Ouch, he slapped you and took some acid!</source>
        <translation>Ahia, ti ha mollato uno schiaffo e ti ha fregato l&apos;acido!</translation>
    </message>
    <message>
        <source>You just got your ass kicked! You got jack shit!</source>
        <translation>Ti hanno fatto il culo! Non hai più un cazzo!</translation>
    </message>
    <message>
        <source>You just lost all money he was from the ghetto</source>
        <translation>Hai appena perso tutta la grana quello era del ghetto</translation>
    </message>
    <message>
        <source>You fucking idiot that was a cop! You lost all money but 15 bucks you had in your sock</source>
        <translation>Coglione quello era uno sbirro! Hai perso tutta la grana tranne i 15 verdoni nel calzino</translation>
    </message>
    <message>
        <source>You picked up a nice 9 mili</source>
        <translation>Hai raccattato una bella 9 milli</translation>
    </message>
    <message>
        <source>Shit you just got a uzi!!</source>
        <translation>Cazzo ti sei beccato un uzi!!</translation>
    </message>
    <message>
        <source>You got a squirtgun full of bleach!</source>
        <translation>Hai beccato una pistola ad acqua piena di candeggina!</translation>
    </message>
    <message>
        <source>You lost all guns</source>
        <translation>Hai perso tutti i ferri</translation>
    </message>
    <message>
        <source>You just got your guns jacked!</source>
        <translation>Ti hanno fregato i ferri!</translation>
    </message>
    <message>
        <source>You got jumped and they took all your guns!</source>
        <translation>Ti sono saltati addosso e ti hanno preso tutti i ferri!</translation>
    </message>
    <message>
        <source>Damn man nothing happened</source>
        <translation>Cazzo fra non è successo niente</translation>
    </message>
    <message>
        <source>You fucking got a Tech-9! Damn kick ass!</source>
        <translation>Porca puttana ti sei beccato un Tech-9! Figata pazzesca!</translation>
    </message>
    <message>
        <source>You fucking lost it all man!</source>
        <translation>Cazzo fra hai perso tutto!</translation>
    </message>
    <message>
        <source>You pussy slapped him!</source>
        <translation>Gli hai dato uno schiaffetto da femminuccia!</translation>
    </message>
</context>
<context>
    <name>Ranks</name>
    <message>
        <source>Beginner Dealer</source>
        <translation>Pusher principiante</translation>
    </message>
    <message>
        <source>Cheating Dealer!</source>
        <translation>Pusher baro!</translation>
    </message>
    <message>
        <source>Normal Dealer</source>
        <translation>Pusher qualunque</translation>
    </message>
    <message>
        <source>Pimp Dealer</source>
        <translation>Pusher pappone</translation>
    </message>
    <message>
        <source>Gangstar Dealer!</source>
        <translation>Pusher gangsta!</translation>
    </message>
</context>
<context>
    <name>Remarks</name>
    <message>
        <source>This town is know for its high quality drugs.</source>
        <translation>Questa città e famosa per la sua roba di qualità.</translation>
    </message>
    <message>
        <source>%1 is  the best place to get your goods</source>
        <translation>%1 è  il posto migliore per la tua roba</translation>
    </message>
    <message>
        <source>Dont come here theres cops everywhere</source>
        <translation>Non venire qua ce sono sbirri dappertutto</translation>
    </message>
    <message>
        <source>We just had a huge bust all prices are low!</source>
        <translation>C&apos;è appena stata una retata enorme i prezzi sono bassi!</translation>
    </message>
    <message>
        <source>Can you hook me up this is a good place to sell</source>
        <translation>Mi rimedi qualcosa qui si spaccia bene</translation>
    </message>
    <message>
        <source>We need some weed can you hook us up?</source>
        <translation>Ci serve erba ce la rimedi?</translation>
    </message>
    <message>
        <source>There aint much out here</source>
        <translation>Qua non c&apos;è un granché</translation>
    </message>
    <message>
        <source>The prices are crazy!!</source>
        <translation>I prezzi sono da pazzi!!</translation>
    </message>
    <message>
        <source>You shouldnt have came..</source>
        <translation>Non avresti dovuto venì..</translation>
    </message>
    <message>
        <source>Im fucked up right now!</source>
        <translation>Sono fatto come una pigna!</translation>
    </message>
    <message>
        <source>Would you like to smoke down?</source>
        <translation>Ti va di fumarne una?</translation>
    </message>
    <message>
        <source>Damn you havin fun?</source>
        <translation>Cazzo, ti diverti?</translation>
    </message>
    <message>
        <source>Our shit is the best!</source>
        <translation>La nostra merda è la migliore!</translation>
    </message>
    <message>
        <source>Cmon man its not that much</source>
        <translation>Dai fra non è mica tanto</translation>
    </message>
    <message>
        <source>We aint into that shit here</source>
        <translation>Qua non ci piace quella merda</translation>
    </message>
    <message>
        <source>Who the fuck are you??</source>
        <translation>Chi cazzo sei??</translation>
    </message>
    <message>
        <source>Get the fuck out of here!</source>
        <translation>Levati dal cazzo!</translation>
    </message>
    <message>
        <source>I dont smoke no thank you!</source>
        <translation>Non fumo no grazie!</translation>
    </message>
    <message>
        <source>Yo Homes! Cmon in!</source>
        <translation>Yo fra! Entra!</translation>
    </message>
    <message>
        <source>I need some coke!! Gimme it!</source>
        <translation>Mi serve coca!! Dammela!</translation>
    </message>
    <message>
        <source>I got an AK-47 so back off!</source>
        <translation>Ho un AK-47 quindi sta&apos; indietro!</translation>
    </message>
    <message>
        <source>We got the best dank around!</source>
        <translation>Abbiamo la miglior erba in giro!</translation>
    </message>
    <message>
        <source>It&apos;s funny your here i just got a shipment</source>
        <translation>Che ridere che sei qui mi e appena arrivato un carico</translation>
    </message>
    <message>
        <source>Are you a cop?</source>
        <translation>Sei uno sbirro?</translation>
    </message>
    <message>
        <source>What do you say we go back to my place?</source>
        <translation>Che ne dici se andiamo da me?</translation>
    </message>
    <message>
        <source>Nice ass, chico!</source>
        <translation>Bel culo, chico!</translation>
    </message>
    <message>
        <source>What the fuck you lookin at?!?!</source>
        <translation>Che cazzo guardi?!?!</translation>
    </message>
    <message>
        <source>Fuck you go home</source>
        <translation>Vaffanculo vattene a casa</translation>
    </message>
    <message>
        <source>We need tha money!</source>
        <translation>Ci serve &apos;a grana!</translation>
    </message>
    <message>
        <source>Buy all of the shit you can!</source>
        <translation>Compra tutta la merda che puoi!</translation>
    </message>
    <message>
        <source>Our prices bottomed out!</source>
        <translation>I nostri prezzi hanno toccato il fondo!</translation>
    </message>
    <message>
        <source>Good time to sell but not to buy!</source>
        <translation>Buon momento per vendere ma non per comprare!</translation>
    </message>
    <message>
        <source>Sell it ALL!!</source>
        <translation>Vendi TUTTO!!</translation>
    </message>
    <message>
        <source>Can you give me some for free?</source>
        <translation>Me ne dai un po&apos; gratis?</translation>
    </message>
    <message>
        <source>Shit you got a lot</source>
        <translation>Cazzo ne hai un sacco</translation>
    </message>
    <message>
        <source>Ill give you head for a bag of weed!</source>
        <translation>Te lo succhio per na bustina d&apos;erba!</translation>
    </message>
    <message>
        <source>Whats that?</source>
        <translation>Che è quello?</translation>
    </message>
    <message>
        <source>Do you have any smokes?</source>
        <translation>Hai una paglia?</translation>
    </message>
    <message>
        <source>I need a coke!</source>
        <translation>Mi serve una coca!</translation>
    </message>
    <message>
        <source>Yo homie, you got a light?</source>
        <translation>Yo fra, hai da accendere?</translation>
    </message>
    <message>
        <source>What is weed?</source>
        <translation>Cos&apos;è l&apos;erba?</translation>
    </message>
</context>
<context>
    <name>Shoot</name>
    <message>
        <source>You need to pick a gun!!</source>
        <translation>Devi sceglierti un ferro!!</translation>
    </message>
    <message>
        <source>You shot &apos;em with a %1</source>
        <translation>Lo hai crivellato. Ferro: %1</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Weed</source>
        <translation>Erba</translation>
    </message>
    <message>
        <source>Acid</source>
        <translation>Acido</translation>
    </message>
    <message>
        <source>Cocaine</source>
        <translation>Coca</translation>
    </message>
    <message>
        <source>Heroin</source>
        <translation>Eroina</translation>
    </message>
    <message>
        <source>no name</source>
        <translation>senza nome</translation>
    </message>
    <message>
        <source>Day %1</source>
        <translation>Giorno %1</translation>
    </message>
    <message>
        <source>Cash %1</source>
        <translation>Grana %1</translation>
    </message>
    <message>
        <source>Rank: %1</source>
        <translation>Grado: %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 held %2</source>
        <translation>%1 addosso %2</translation>
    </message>
    <message>
        <source>Weapons list now empty</source>
        <translation>Niente più ferri</translation>
    </message>
    <message>
        <source>Weapon added: %1</source>
        <translation>Nuovo ferro: %1</translation>
    </message>
    <message>
        <source>Weapons added: %1</source>
        <translation>Nuovi ferri: %1</translation>
    </message>
    <message>
        <source>Weapons replaced: %1</source>
        <translation>Ferri cambiati: %1</translation>
    </message>
    <message>
        <source>%1, picked</source>
        <translation>%1, scelto</translation>
    </message>
    <message>
        <source>%1, not picked</source>
        <translation>%1, non scelto</translation>
    </message>
    <message>
        <source>Day %1, Cash %2</source>
        <translation>Giorno %1, Grana %2</translation>
    </message>
    <message>
        <source>%1, Day %2, Cash %3</source>
        <translation>%1, Giorno %2, Grana %3</translation>
    </message>
    <message>
        <source>%1 %2, held %3</source>
        <translation>%1 %2, addosso %3</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vuota</translation>
    </message>
    <message>
        <source>%1 menu</source>
        <translation>Menu %1</translation>
    </message>
    <message>
        <source>Punch locked</source>
        <translation>Mena bloccato</translation>
    </message>
    <message>
        <source>Shoot unlocked</source>
        <translation>Spara sbloccato</translation>
    </message>
    <message>
        <source>Shoot locked</source>
        <translation>Spara bloccato</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>What is your name?</source>
        <translation>Come ti chiami?</translation>
    </message>
    <message>
        <source>Name?</source>
        <translation>Nome?</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Ospite</translation>
    </message>
    <message>
        <source>Cheater!</source>
        <translation>Baro!</translation>
    </message>
</context>
<context>
    <name>Trip</name>
    <message>
        <source>%1 from %2: %3</source>
        <translation>%1 da %2: %3</translation>
    </message>
    <message>
        <source>Packing....</source>
        <translation>Valigie....</translation>
    </message>
    <message>
        <source>Going to airport</source>
        <translation>All&apos;aeroporto</translation>
    </message>
    <message>
        <source>Flying....</source>
        <translation>In volo....</translation>
    </message>
    <message>
        <source>Checking in..</source>
        <translation>Check-in..</translation>
    </message>
    <message>
        <source>Begin Trade</source>
        <translation>Si spaccia</translation>
    </message>
</context>
<context>
    <name>Watchers</name>
    <message>
        <source>You win!! Would you like to enter your name into the high score?</source>
        <translation>Hai vinto!! Vuoi mettere il tuo nome nella classifica?</translation>
    </message>
    <message>
        <source>Congradulations!</source>
        <translation>Congratulazzioni!</translation>
    </message>
    <message>
        <source>Enter your name for the new high score!</source>
        <translation>Scrivi il tuo nome per il nuovo record!</translation>
    </message>
    <message>
        <source>High Score!!!</source>
        <translation>Record!!!</translation>
    </message>
</context>
<context>
    <name>Weapons</name>
    <message>
        <source>Bazooka</source>
        <translation>Bazooka</translation>
    </message>
    <message>
        <source>Gernade Launcher</source>
        <translation>Lanciagarnate</translation>
    </message>
    <message>
        <source>Flame Thrower</source>
        <translation>Lanciafiamme</translation>
    </message>
    <message>
        <source>Sawed Off</source>
        <translation>Lupara</translation>
    </message>
    <message>
        <source>BB Gun</source>
        <translation>Fucile a pallini</translation>
    </message>
    <message>
        <source>9 Millimeter</source>
        <translation>9 millimetri</translation>
    </message>
    <message>
        <source>Uzi</source>
        <translation>Uzi</translation>
    </message>
    <message>
        <source>Bleach Gun</source>
        <translation>Candeggina</translation>
    </message>
    <message>
        <source>Tech-9</source>
        <translation>Tech-9</translation>
    </message>
</context>
</TS>
