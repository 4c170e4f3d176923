#include "layouts/outgoing/U_Duplicata_Vaskomerlin.h"

#include "core/Rotinas.h"
#include "invoiced_notes/U_Nota_Faturada.h"
#include "layouts/outgoing/U_Duplicata_Ajudas.h"
#include "layouts/outgoing/U_Leiaute_Ajudas.h"
#include "layouts/outgoing/U_Leiaute_Nota_Saida.h"
#include "platform/db/db.h"
#include "platform/print/RDprint.h"
#include "platform/sys/Formats.h"

namespace kaldo {

using namespace vcl;
using namespace duplicata;
using leiaute::Consulta;
using leiaute::Num;

namespace {

const char* const kIndice = R"(SELECT kaldo_fin.valor_indice( t.codigo_indice, n.data_emissao) valor_indice,
       i.mascara, i.descricao
  FROM kaldo_fin.titulo_receber t
  JOIN kaldo_fin.relacionamento_titulo_receber r ON r.sequencial_titulo_receber = t.sequencial_titulo_receber
  JOIN kaldo_ven.pedido p ON p.sequencial_pedido = r.sequencial_pedido
  JOIN kaldo_mat.nota_saida n ON n.sequencial_pedido = p.sequencial_pedido
  JOIN kaldo_fin.indice i ON i.codigo_indice = t.codigo_indice
 WHERE t.sequencial_titulo_receber = :p_sequencial_titulo_receber)";

// The index value on the invoice's issue date; a title without index: 1.
double Fator(double titulo) {
    auto q = Consulta(QString::fromLatin1(kIndice));
    q->ParamByName(QStringLiteral("p_sequencial_titulo_receber")).SetAsFloat(titulo);
    q->Open();
    if (q->IsEmpty()) return 1;
    return Num(q.get(), "valor_indice");
}

QString Texto(TDataSet* d, const char* campo) { return TxtSeHouver(d, campo); }
QString Valor10(double v) { return AlinhaDireita(FormatFloat(QStringLiteral(",0.00"), v), 10); }

QString DataDe(TDataSet* d, const char* campo) {
    TField* f = d->FindField(QString::fromLatin1(campo));
    return f ? leiaute::Data(d, campo) : QString();
}

} // namespace

void Impressao_Duplicata_Vaskomerlin(TF_Nota_Faturada** F_Nota_Faturada) {
    TF_Nota_Faturada& f = leiaute::TelaDasNotas(F_Nota_Faturada);
    // 3. the list
    TQuery* d = f.Q_Impressao_Duplicata_Vaskomerlin;
    d->Close();
    d->Open();
    if (d->IsEmpty()) {
        f.Q_VerificaMarchant->Close();
        f.Q_VerificaMarchant->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))
            .SetValue(f.Q_Nota_Fiscal->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->Value());
        f.Q_VerificaMarchant->Open();
        if (Num(f.Q_VerificaMarchant, "QUANTIDADE") > 0) {
            d->Close();
            d->SQL().Clear();
            d->SQL().SetText(f.Q_DuplicataSemTitulo->SQL().Text());
            d->SQL().Add(QString::fromLatin1(kFiltroChave0));
            d->SQL().Add(QString::fromLatin1(kOrdemNota));
            d->Open();
        }
    }
    TRDprint& rd = *f.RDPrintDup;
    // 4. per title; nothing is written
    for (d->First(); !d->Eof(); d->Next()) {
        // Fallback rows have no title: their value stands for the duplicata's.
        const bool temTitulo = d->FindField(QStringLiteral("sequencial_titulo_receber")) != nullptr;
        const double fator = temTitulo ? Fator(Num(d, "sequencial_titulo_receber")) : 1;
        const double base = temTitulo ? Num(d, "valor_duplicata") : NumSeHouver(d, "valor");
        const double valor = base * fator;
        rd.Abrir();
        rd.Setup();
        const TDateTime emissao = d->FieldByName(QStringLiteral("data_emissao"))->AsDateTime();
        TDataHoraDecomposta e;
        DecompoeDataHora(e, emissao);
        rd.Imp(7, 39, FormatDateTime(QStringLiteral("dd"), emissao) + QStringLiteral(" DE ") +
                          MesPorExtenso(static_cast<std::uint8_t>(e.Mes)).toUpper() + QStringLiteral(" DE ") +
                          FormatDateTime(QStringLiteral("yyyy"), emissao));
        rd.Imp(12, 3, QStringLiteral("R$"));
        if (d->FindField(QStringLiteral("valor_nota_saida"))) rd.Imp(12, 5, Valor10(Num(d, "valor_nota_saida")));
        rd.Imp(12, 16, Texto(d, "nota_saida"));
        rd.Imp(12, 28, QStringLiteral("R$"));
        rd.Imp(12, 30, Valor10(valor));
        rd.Imp(12, 41, Texto(d, "numero_titulo"));
        const QString vencimento = DataDe(d, "data_vencimento");
        rd.ImpF(12, 53, vencimento != DataDe(d, "data_emissao") ? vencimento : QStringLiteral("C/Apresen."), comp12);
        rd.Imp(14, 28, Texto(d, "desconto"));
        rd.ImpF(14, 43, QStringLiteral("_"), comp12);
        const QString desconto = DataDe(d, "data_desconto");
        if (!desconto.isEmpty())
            rd.Imp(14, 50, desconto);
        else
            rd.ImpF(14, 50, QStringLiteral("_"), comp12);
        rd.Imp(18, 27, Texto(d, "razao_social"));
        rd.Imp(19, 27, Texto(d, "endereco_cobranca"));
        rd.Imp(20, 27, Texto(d, "praca_pagamento"));
        rd.ImpF(20, 63, Texto(d, "UF_Cobranca") + u' ', comp17);
        rd.Imp(21, 27, Texto(d, "praca_pagamento"));
        rd.ImpF(21, 63, Texto(d, "CEP_Cobranca"), comp17);
        rd.ImpF(22, 27, DocumentoCliente(Texto(d, "cgc"), Texto(d, "tipo_pessoa")), comp17);
        rd.ImpF(22, 59, Texto(d, "inscricao_estadual"), comp17);
        Extenso43(f, valor);
        rd.Imp(24, 28, LinhaExtenso43(f.texto1));
        rd.Imp(25, 28, LinhaExtenso43(f.texto2));
        rd.Imp(26, 28, LinhaExtenso43(f.texto3));
        if (d->FindField(QStringLiteral("mora_diaria")))
            rd.Imp(30, 27, AlinhaDireita(FormatFloat(QStringLiteral(",0.00"), Num(d, "mora_diaria")), 5));
        rd.Imp(32, 23, FormatDateTime(QStringLiteral("dd"), emissao));
        rd.Imp(32, 29, FormatDateTime(QStringLiteral("mm"), emissao));
        rd.Imp(32, 35, FormatDateTime(QStringLiteral("yyyy"), emissao));
        rd.Fechar();
    }
}

} // namespace kaldo
