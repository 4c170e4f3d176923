/*
 * Prints the rows of Q_Relatorio page by page, then the memo's remarks, then asterisk filler, and
 * closes each page with a totals block. ImprimeLeiauteKrepidon does the work for two documents,
 * and its guia flag picks the block and the extra break before the remarks. The running sums of a
 * page travel to the block routines through the form's Total_Quantidade and Total_Peso, so these
 * must be stored before a block is printed.
 */
#include "layouts/certificates/U_ImpressaoCertificadoAvulsoKrepidon.h"

#include "core/Rotinas.h"
#include "core/U_KALDO_SQL.h"
#include "layouts/certificates/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "platform/db/db.h"
#include "platform/print/RDprint.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Formats.h"
#include "platform/ui/StdCtrls.h"

namespace kaldo {

using namespace vcl;

namespace {

constexpr int kPrimeira = 15, kLinhas = 22, kLargura = 150;

} // namespace

void ImprimeLeiauteKrepidon(TF_Rel_Nota_Avulsa_Certificado_Inspecao& F, bool guia) {
    TRDprint* rd = F.RDprint1;
    TQuery* q = F.Q_Relatorio;
    int linha = kPrimeira, ultima = kPrimeira;
    double quantidade = 0, peso = 0;
    auto cheia = [&] { return linha - kPrimeira == kLinhas; };
    // The block after product pages and at the end; the certificate prints
    // the guide's after a page of remarks.
    auto bloco = [&](bool observacoes) {
        if (guia || observacoes) F.ImprimeTotaisGuiaTransitoKrepidon();
        else F.ImprimeTotaisCertificadoSanitarioKrepidon();
    };
    // The block comes first, while the form still holds this page's sums. Novapagina has to follow
    // the "CONTINUA..." mark, which belongs on the page being left, beside its last product row.
    auto fechaPagina = [&] {
        bloco(false);
        linha = kPrimeira;
        rd->ImpF(ultima, 120, QStringLiteral("CONTINUA..."), comp17);
        rd->Novapagina();
        quantidade = 0;
        peso = 0;
    };

    q->First();
    // Both are read from the first row, before the loop moves the cursor.
    const QString consignatario = q->FieldByName(QStringLiteral("CONSIGNATARIO"))->AsString();
    const QString destino = q->FieldByName(QStringLiteral("DESTINO"))->AsString();
    while (!q->Eof()) {
        if (cheia()) fechaPagina();
        const double qtde = q->FieldByName(QStringLiteral("QUANTIDADE"))->AsFloat();
        const double kg = q->FieldByName(QStringLiteral("PESO"))->AsFloat();
        rd->ImpF(linha, 7, q->FieldByName(QStringLiteral("DESCRICAO"))->AsString(), comp17);
        rd->ImpF(linha, 93, AlinhaDireita(FormatFloat(QStringLiteral(",0.000"), kg), 15), comp17);
        rd->ImpF(linha, 113, AlinhaDireita(FormatFloat(QStringLiteral(",0.00"), qtde), 10), comp17);
        rd->ImpF(linha, 130, q->FieldByName(QStringLiteral("NATUREZA_VOLUME"))->AsString(), comp17);
        quantidade += qtde;
        peso += kg;
        q->Next();
        // Taken before the increment, so ultima is the last line that holds a product.
        ultima = linha;
        ++linha;
        F.Consignatario_Ini = consignatario;
        F.Destino_Ini = destino;
        // The sums are stored after each row, since a block may be due before the next one.
        F.Total_Quantidade = quantidade;
        F.Total_Peso = peso;
        F.VerificaDiversos();
    }

    QString texto = JuntaLinhas(F.Memo1->Text().trimmed()).trimmed();
    if (!texto.isEmpty()) texto = QStringLiteral("OBS: ") + texto;

    if (guia && F.Memo1->Lines()->Count() > 0 && cheia()) fechaPagina();

    while (!texto.isEmpty()) {
        if (cheia()) {
            bloco(true);
            linha = kPrimeira;
            rd->Novapagina();
            quantidade = 0;
            peso = 0;
        }
        // With "OBS: " included, 310 characters give pieces of 150, 150 and 10, the last one
        // padded with 140 asterisks; 300 give two pieces and no padding.
        QString pedaco = texto.left(kLargura);
        texto.remove(0, pedaco.size());
        pedaco += ReplicaCaracter(u'*', kLargura - static_cast<int>(pedaco.size()));
        rd->ImpF(linha, 7, pedaco, comp17);
        ++linha;
    }
    while (linha - kPrimeira < kLinhas) {
        rd->ImpF(linha, 7, ReplicaCaracter(u'*', kLargura), comp17);
        ++linha;
    }
    bloco(false);
}

void ImpressaoCertificadoAvulsoKrepidon(TF_Rel_Nota_Avulsa_Certificado_Inspecao** F) {
    ImprimeLeiauteKrepidon(**F, false);
}

} // namespace kaldo
