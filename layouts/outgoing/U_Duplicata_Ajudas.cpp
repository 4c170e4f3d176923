#include "layouts/outgoing/U_Duplicata_Ajudas.h"

#include "core/Extenso.h"
#include "core/Rotinas.h"
#include "invoiced_notes/U_Nota_Faturada.h"
#include "layouts/outgoing/U_Leiaute_Ajudas.h"
#include "platform/db/db.h"
#include "platform/print/PrinterSink.h"
#include "platform/sys/Codec1252.h"

namespace kaldo::duplicata {

using namespace vcl;
using leiaute::Consulta;
using leiaute::Num;

const char* const kFiltroChave0 =
    "and nf.sequencial_nota_saida in ( SELECT NUMERO FROM KALDO.CLAUSULA_IN WHERE CHAVE = 0) ";
const char* const kOrdemNota = "order by nf.nota_saida";

namespace {

void AbreComFiltro(TF_Nota_Faturada& f) {
    TQuery* q = f.Q_Impressao_Duplicata;
    q->Close();
    q->SQL().Clear();
    q->SQL().SetText(f.sql_impressao_duplicata);
    q->SQL().Add(QString::fromLatin1(kFiltroChave0));
    q->SQL().Add(QString::fromLatin1(kOrdemNota));
    q->Open();
}

} // namespace

void AbreListaTexto(TF_Nota_Faturada& f) {
    AbreComFiltro(f);
    if (f.Q_Impressao_Duplicata->IsEmpty()) {
        f.Q_VerificaMarchant->Close();
        f.Q_VerificaMarchant->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))
            .SetValue(f.Q_Nota_Fiscal->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->Value());
        f.Q_VerificaMarchant->Open();
        if (Num(f.Q_VerificaMarchant, "QUANTIDADE") > 0) {
            f.sql_impressao_duplicata = f.Q_DuplicataSemTitulo->SQL().Text();
            AbreComFiltro(f);
        }
    }
    f.Q_Impressao_Duplicata->First();
}

QString MaiusculasAscii(const QString& texto) {
    QString r = texto;
    for (QChar& c : r)
        if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - 32);
    return r;
}

void Extenso90(TF_Nota_Faturada& f, double valor) {
    f.Extenso1->SetValue(valor);
    f.extenso = f.Extenso1->Text();
    f.texto1 = f.extenso.mid(0, 90);
    f.texto2 = f.extenso.mid(90, 90);
    f.texto3 = f.extenso.mid(180, 90);
}

void Extenso43(TF_Nota_Faturada& f, double valor) {
    f.Extenso1->SetValue(valor);
    f.extenso = (f.Extenso1->Text() + u' ' + ReplicaCaracter(u'*', 135)).trimmed();
    f.texto1 = f.extenso.mid(0, 43);
    f.texto2 = f.extenso.mid(43, 43);
    f.texto3 = f.extenso.mid(86, 43);
}

QString LinhaExtenso43(const QString& texto) { return MaiusculasAscii(RemoveAcentosImpressao(texto)); }

void MarcaDuplicata(TDataSet* lista) {
    TField* chave = lista->FindField(QStringLiteral("sequencial_titulo_receber"));
    if (!chave || chave->IsNull()) return;
    // Qualified SET columns are not SQL here: the column stands alone.
    auto u = Consulta(QStringLiteral("UPDATE kaldo_fin.titulo_receber tr\n"
                                     "SET situacao_duplicata = 'I'\n"
                                     "WHERE tr.sequencial_titulo_receber = :p_sequencial_titulo_receber\n"
                                     "AND tr.situacao_duplicata = 'G'"));
    u->ParamByName(QStringLiteral("p_sequencial_titulo_receber")).SetAsFloat(chave->AsFloat());
    u->ExecSQL();
}

QString DocumentoCliente(const QString& cgc, const QString& tipoPessoa) {
    const QString digitos = SoNumeros(cgc);
    if (digitos.isEmpty()) return cgc;
    const bool cnpj = tipoPessoa == QLatin1String("J");
    // As a number: leading zeros of the stored text go, the width puts them back.
    QString n = digitos;
    while (n.size() > 1 && n.startsWith(u'0')) n.remove(0, 1);
    n = n.rightJustified(cnpj ? 14 : 11, u'0');
    if (cnpj)
        return QStringLiteral("%1.%2.%3/%4-%5").arg(n.left(2), n.mid(2, 3), n.mid(5, 3), n.mid(8, 4), n.mid(12));
    return QStringLiteral("%1.%2.%3-%4").arg(n.left(3), n.mid(3, 3), n.mid(6, 3), n.mid(9));
}

QString TxtSeHouver(TDataSet* ds, const char* campo) {
    TField* f = ds->FindField(QString::fromLatin1(campo));
    return f ? f->AsString() : QString();
}

double NumSeHouver(TDataSet* ds, const char* campo) {
    TField* f = ds->FindField(QString::fromLatin1(campo));
    return f ? f->AsFloat() : 0;
}

void TArquivoDuplicata::Linha(const QString& texto) {
    bytes_ += ToWindows1252(texto);
    bytes_ += "\r\n";
}

void TArquivoDuplicata::Bloco(const std::map<int, QString>& linhas) {
    Linha(QStringLiteral("\x1b\x0f"));
    for (int l = 2; l <= 36; ++l) {
        const auto i = linhas.find(l);
        Linha(i == linhas.end() ? QString() : i->second);
    }
}

void TArquivoDuplicata::Envia() {
    Linha(QStringLiteral("\x1b\x12"));
    // The device named "PRN" on this installation; never a shell or a fixed file.
    const TPrinterTarget alvo = ResolvePrinterTarget(QStringLiteral("PRN"), false);
    SendPrinterBytes(alvo, bytes_, QStringLiteral("Dup.txt"), 1);
}

} // namespace kaldo::duplicata
