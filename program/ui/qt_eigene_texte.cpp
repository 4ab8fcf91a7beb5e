/*
 * Supplies fixed translations of Qt's own texts from a built-in table, keyed by Qt's translation
 * context and source text, with one column per program language. The translator keeps only the
 * language number given at construction. Each translate call scans the table in order and returns
 * the column for that number. A null entry, as for English everywhere and for most languages in
 * the file-dialog rows, yields a null QString. That lets Qt ask the next installed translator, so
 * these rows override the system catalogue only where they hold text.
 */
#include "program/ui/qt_eigene_texte.h"

#include <array>
#include <cstring>

namespace ui {

namespace {

// One row of the table: Qt's context and untranslated source text, both compared byte for byte,
// and its translations indexed by program language number.
struct QtText {
    // Qt's translation context, such as QLineEdit or QFileDialog; it must equal the context Qt
    // passes exactly, case included.
    const char* kontext;
    // Qt's source text with its ampersand in place, since Qt looks texts up with the access-key
    // marker included; "&Open" and "Open" are different rows.
    const char* quelle;
    // In the order of the program's language numbers: German, English (Qt's own source text),
    // French, Chinese, Russian, Polish, Finnish, Spanish, Italian, Portuguese, Czech, Turkish,
    // Korean, Dutch, Bulgarian, Japanese, Swedish.
    std::array<const char*, 17> texte;
};

// Within the context menu (undo, redo, cut, copy, paste) and within each set of buttons a box can
// show together (Yes/No/Cancel, OK/Cancel) every access key is a different letter.
constexpr QtText Texte[] = {
    {"QLineEdit", "&Undo",
        {"&Rückgängig", nullptr, "&Annuler", "撤销(&U)", "&Отменить действие", "&Cofnij", "&Kumoa", "&Deshacer",
            "Ann&ulla", "&Desfazer", "&Zpět", "&Geri al", "실행 취소(&U)", "&Ongedaan maken", "&Отмяна", "元に戻す(&U)",
            "&Ångra"}},
    {"QLineEdit", "&Redo",
        {"Wieder&herstellen", nullptr, "&Rétablir", "重做(&R)", "&Повторить действие", "&Przywróć", "&Tee uudelleen",
            "&Rehacer", "&Rifai", "&Refazer", "Z&novu", "&Yinele", "다시 실행(&R)", "Opnie&uw", "По&втаряне",
            "やり直し(&R)", "&Gör om"}},
    {"QLineEdit", "Cu&t",
        {"&Ausschneiden", nullptr, "Co&uper", "剪切(&T)", "&Вырезать", "W&ytnij", "L&eikkaa", "Cor&tar", "&Taglia",
            "Cor&tar", "V&yjmout", "Ke&s", "잘라내기(&T)", "Kni&ppen", "&Изрязване", "切り取り(&T)", "Klipp &ut"}},
    {"QLineEdit", "&Copy",
        {"&Kopieren", nullptr, "Cop&ier", "复制(&C)", "&Копировать", "&Kopiuj", "K&opioi", "&Copiar", "&Copia",
            "&Copiar", "&Kopírovat", "&Kopyala", "복사(&C)", "&Kopiëren", "&Копиране", "コピー(&C)", "&Kopiera"}},
    {"QLineEdit", "&Paste",
        {"Einf&ügen", nullptr, "Co&ller", "粘贴(&P)", "В&ставить", "&Wklej", "&Liitä", "&Pegar", "&Incolla", "Co&lar",
            "&Vložit", "Ya&pıştır", "붙여넣기(&P)", "P&lakken", "&Поставяне", "貼り付け(&P)", "Klistra &in"}},
    {"QLineEdit", "Delete",
        {"Löschen", nullptr, "Supprimer", "删除", "Удалить", "Usuń", "Poista", "Borrar", "Elimina", "Eliminar",
            "Smazat", "Sil", "삭제", "Verwijderen", "Изтриване", "削除", "Ta bort"}},
    {"QLineEdit", "Select All",
        {"Alles auswählen", nullptr, "Tout sélectionner", "全选", "Выделить всё", "Zaznacz wszystko", "Valitse kaikki",
            "Seleccionar todo", "Seleziona tutto", "Selecionar tudo", "Vybrat vše", "Tümünü seç", "모두 선택",
            "Alles selecteren", "Избиране на всичко", "すべて選択", "Markera allt"}},
    // The buttons of message boxes and dialogs.
    {"QPlatformTheme", "OK",
        {"OK", nullptr, "OK", "确定", "ОК", "OK", "OK", "Aceptar", "OK", "OK", "OK", "Tamam", "확인", "OK", "OK", "OK",
            "OK"}},
    {"QPlatformTheme", "Cancel",
        {"Abbrechen", nullptr, "Annuler", "取消", "Отмена", "Anuluj", "Peruuta", "Cancelar", "Annulla", "Cancelar",
            "Zrušit", "İptal", "취소", "Annuleren", "Отказ", "キャンセル", "Avbryt"}},
    {"QPlatformTheme", "&Yes",
        {"&Ja", nullptr, "&Oui", "是(&Y)", "&Да", "&Tak", "&Kyllä", "&Sí", "&Sì", "&Sim", "&Ano", "&Evet", "예(&Y)", "&Ja",
            "&Да", "はい(&Y)", "&Ja"}},
    {"QPlatformTheme", "&No",
        {"&Nein", nullptr, "&Non", "否(&N)", "&Нет", "&Nie", "&Ei", "&No", "&No", "&Não", "&Ne", "&Hayır", "아니요(&N)",
            "&Nee", "&Не", "いいえ(&N)", "&Nej"}},
    // The same buttons as a GNOME desktop's platform theme words them, with access keys.
    {"QGnomeTheme", "&OK",
        {"&OK", nullptr, "&OK", "确定(&O)", "&ОК", "&OK", "&OK", "&Aceptar", "&OK", "&OK", "&OK", "&Tamam", "확인(&O)",
            "&OK", "&OK", "OK(&O)", "&OK"}},
    {"QGnomeTheme", "&Cancel",
        {"&Abbrechen", nullptr, "&Annuler", "取消(&C)", "О&тмена", "&Anuluj", "&Peruuta", "&Cancelar", "&Annulla",
            "&Cancelar", "&Zrušit", "İ&ptal", "취소(&C)", "&Annuleren", "От&каз", "キャンセル(&C)", "&Avbryt"}},
    // The file dialog where the system has no catalogue of the language (Swedish) or a wrong one
    // (Portuguese: English labels, "FIcheiros do tipo:"); every other language keeps the system's.
    {"QFileDialog", "Look in:",
        {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Procurar em:", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Leta i:"}},
    {"QFileDialog", "Back",
        {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Anterior", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Bakåt"}},
    {"QFileDialog", "Forward",
        {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Seguinte", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Framåt"}},
    {"QFileDialog", "Parent Directory",
        {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Pasta superior", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Överordnad mapp"}},
    {"QFileDialog", "Create New Folder",
        {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Criar nova pasta", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Skapa ny mapp"}},
    {"QFileDialog", "List View",
        {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Vista de lista", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Listvy"}},
    {"QFileDialog", "Detail View",
        {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Vista de detalhes", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Detaljvy"}},
    {"QFileDialog", "Go back",
        {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Retroceder", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Gå bakåt"}},
    {"QFileDialog", "Go forward",
        {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Avançar", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Gå framåt"}},
    {"QFileDialog", "Go to the parent directory",
        {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Ir para a pasta superior", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Gå till överordnad mapp"}},
    {"QFileDialog", "Create a New Folder",
        {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Criar uma nova pasta", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Skapa en ny mapp"}},
    {"QFileDialog", "Change to list view mode",
        {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Mudar para a vista de lista", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Byt till listvy"}},
    {"QFileDialog", "Change to detail view mode",
        {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Mudar para a vista de detalhes", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Byt till detaljvy"}},
    {"QFileDialog", "File &name:",
        {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "&Nome do ficheiro:", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Fil&namn:"}},
    {"QFileDialog", "Files of type:",
        {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Ficheiros do tipo:", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Filer av typen:"}},
    {"QFileDialog", "&Open",
        {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "&Abrir", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "&Öppna"}},
    {"QFileDialog", "&Save",
        {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "&Guardar", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "&Spara"}},
    {"QFileDialog", "All Files (*)",
        {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Todos os ficheiros (*)", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Alla filer (*)"}},
    {"QFileDialog", "&New Folder",
        {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "&Nova pasta", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "&Ny mapp"}},
    {"QFileDialog", "&Rename",
        {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "&Mudar o nome", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "&Byt namn"}},
    {"QFileDialog", "&Delete",
        {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "&Eliminar", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "&Ta bort"}},
    {"QFileDialog", "Show &hidden files",
        {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Mostrar ficheiros &ocultos", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Visa &dolda filer"}},
    {"QFileDialog", "Sidebar",
        {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Barra lateral", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Sidofält"}},
    {"QFileDialog", "List of places and bookmarks",
        {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Lista de locais e marcadores", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Lista över platser och bokmärken"}},
    {"QFileDialog", "Files",
        {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Ficheiros", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Filer"}},
    {"QFileSystemModel", "Computer",
        {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Computador", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Dator"}},
    {"QFileSystemModel", "Name",
        {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Nome", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Namn"}},
    {"QFileSystemModel", "Size",
        {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Tamanho", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Storlek"}},
    {"QFileSystemModel", "Type",
        {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Tipo", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Typ"}},
    {"QFileSystemModel", "Date Modified",
        {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Data de modificação", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Ändringsdatum"}},
    {"QPlatformTheme", "Open",
        {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Abrir", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Öppna"}},
    {"QPlatformTheme", "Save",
        {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Guardar", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Spara"}},
};

} // namespace

// The language number is stored unchecked; translate tests its range on each call, so any number
// outside 0 to 16 makes the translator answer nothing.
QtEigeneTexte::QtEigeneTexte(int SprachNr, QObject* parent) : QTranslator(parent), m_sprache(SprachNr) {}

// Disambiguation and plural count are ignored, so a row matches every variant of its context and
// source text. Example: with language 16, context QPlatformTheme and source Cancel, the scan
// reaches that row and returns Avbryt.
QString QtEigeneTexte::translate(const char* context, const char* sourceText, const char*, int) const
{
    // The bound 17 is the length of each row's texte array, so adding a language means raising
    // both. A null context or source text can match no row, and strcmp must not receive a null
    // pointer, so both cases return the null QString.
    if (m_sprache < 0 || m_sprache >= 17 || context == nullptr || sourceText == nullptr)
        return {};
    // Linear scan in table order; the first row whose context and source text both match decides,
    // so a later duplicate row would never be used.
    for (const QtText& t : Texte) {
        // A row counts only when both the context and the source text equal Qt's, byte for byte,
        // including case and ampersands.
        if (std::strcmp(t.kontext, context) != 0 || std::strcmp(t.quelle, sourceText) != 0)
            continue;
        // The cast is sound because the range check above keeps m_sprache between 0 and 16.
        // Example: language 9 on QFileDialog's "Look in:" picks "Procurar em:", while language 0
        // on the same row picks a null pointer.
        const char* text = t.texte[static_cast<std::size_t>(m_sprache)];
        // A matched row with no text for this language returns a null QString rather than
        // searching further. Qt then moves on to the next installed translator and, if none
        // answers, shows the English source text. The table's strings are UTF-8, hence fromUtf8.
        return text != nullptr ? QString::fromUtf8(text) : QString();
    }
    // No row for this context and source text: null, so the next installed translator answers.
    return {};
}

// The texts are compiled in rather than loaded from a file, so the translator always reports that
// it holds some.
bool QtEigeneTexte::isEmpty() const { return false; }

} // namespace ui
