<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>GainText</name>
    <message numerus="yes">
        <source>%n file(s) · %1 → %2 · %3% smaller · %4</source>
        <comment>files, size before, size after, share saved, time</comment>
        <translation>
            <numerusform>%n file · %1 → %2 · %3% smaller · %4</numerusform>
            <numerusform>%n files · %1 → %2 · %3% smaller · %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) · %1 → %2 · %3% larger · %4</source>
        <comment>files, size before, size after, share grown, time</comment>
        <translation>
            <numerusform>%n file · %1 → %2 · %3% larger · %4</numerusform>
            <numerusform>%n files · %1 → %2 · %3% larger · %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) · %1 written · %2</source>
        <comment>files, size written, time</comment>
        <translation>
            <numerusform>%n file · %1 written · %2</numerusform>
            <numerusform>%n files · %1 written · %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReasonText</name>
    <message numerus="yes">
        <source>%n files failed:</source>
        <translation>
            <numerusform>%n file failed:</numerusform>
            <numerusform>%n files failed:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>and %n more</numerusform>
            <numerusform>and %n more</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) checked</source>
        <translation>
            <numerusform>%n file checked</numerusform>
            <numerusform>%n files checked</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n failed</numerusform>
            <numerusform>%n failed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) given ReplayGain</source>
        <translation>
            <numerusform>%n file given ReplayGain</numerusform>
            <numerusform>%n files given ReplayGain</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillmere::Application</name>
    <message numerus="yes">
        <source>%n file(s) converted after closing</source>
        <translation>
            <numerusform>%n file converted after closing</numerusform>
            <numerusform>%n files converted after closing</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n failed</numerusform>
            <numerusform>%n failed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n were not started</source>
        <translation>
            <numerusform>%n was not started</numerusform>
            <numerusform>%n were not started</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) checked after closing</source>
        <translation>
            <numerusform>%n file checked after closing</numerusform>
            <numerusform>%n files checked after closing</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) given ReplayGain after closing</source>
        <translation>
            <numerusform>%n file given ReplayGain after closing</numerusform>
            <numerusform>%n files given ReplayGain after closing</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillmere::BatchNotification</name>
    <message numerus="yes">
        <source>%n file(s) converted</source>
        <translation>
            <numerusform>%n file converted</numerusform>
            <numerusform>%n files converted</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) failed</source>
        <translation>
            <numerusform>%n file failed</numerusform>
            <numerusform>%n files failed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) checked</source>
        <translation>
            <numerusform>%n file checked</numerusform>
            <numerusform>%n files checked</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) given ReplayGain</source>
        <translation>
            <numerusform>%n file given ReplayGain</numerusform>
            <numerusform>%n files given ReplayGain</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillmere::BatchWindow</name>
    <message numerus="yes">
        <source>%1 of %n file(s) finished</source>
        <translation>
            <numerusform>%1 of %n file finished</numerusform>
            <numerusform>%1 of %n files finished</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n failed</numerusform>
            <numerusform>%n failed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n stopped</source>
        <translation>
            <numerusform>%n stopped</numerusform>
            <numerusform>%n stopped</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n skipped</numerusform>
            <numerusform>%n skipped</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Looking at the files… %n found so far, %1 finished</source>
        <translation>
            <numerusform>Looking at the files… %n found so far, %1 finished</numerusform>
            <numerusform>Looking at the files… %n found so far, %1 finished</numerusform>
        </translation>
    </message>
</context>
</TS>
