-- Export data of an outgoing note.
CREATE VIEW kaldo_nfe.vw_comercio_exterior2 AS
  SELECT x.id_nota_fiscal, x.uf_embarque, x.local_embarque, x.local_despacho
    FROM kaldo_nfe.nota_fiscal_exportacao x
    JOIN kaldo_nfe.nota_fiscal nf ON nf.id_nota_fiscal = x.id_nota_fiscal AND nf.tipo_documento = 1;
